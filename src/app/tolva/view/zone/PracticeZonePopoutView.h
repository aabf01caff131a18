#pragma once

#include "framework/lumio/view/base/LumioView.h"

namespace tolva {

/// The panel that lists the exercises of one practice group. The title screen holds the only one, hidden
/// until a practice zone asks for it: its skin waits until a practice zone is on the stage.
class PracticeZonePopoutView : public lumio::LumioView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString caption MEMBER m_caption NOTIFY groupChanged)
    Q_PROPERTY(QString courseClass MEMBER m_courseClass NOTIFY groupChanged)
    /// A `MenuRow` for each exercise.
    Q_PROPERTY(QVariantList rows MEMBER m_rows NOTIFY groupChanged)
    /// For each row, the class of its exercise's grandparent, which is its course unless the exercise lies
    /// inside another one. A row's index takes the colour of that course.
    Q_PROPERTY(QStringList rowCourses MEMBER m_rowCourses NOTIFY groupChanged)

public:
    PracticeZonePopoutView() { holdSkin(); }

    /// Makes the skin that was held back, if it still is.
    void makeSkin() { attachHeldSkin(); }
    void setGroup(const QString& caption, const xml::NodeList& exercises);

    Q_INVOKABLE void selectExercise(int index);

signals:
    void exerciseSelect(const xml::Node& exercise);
    void groupChanged();

private:
    QString m_caption;
    QString m_courseClass;
    xml::NodeList m_exercises;
    QVariantList m_rows;
    QStringList m_rowCourses;
};

} // namespace tolva
