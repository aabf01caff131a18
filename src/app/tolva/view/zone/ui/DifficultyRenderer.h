#pragma once

#include "platform/ui/SkinnableComponent.h"
#include "platform/xml/Node.h"

#include <QPointer>

#include <array>

namespace tolva {

/// Rates an exercise with three chillies: as many as its difficulty take the course's colour, the others
/// stay dark grey. The skin provides the chillies as the parts `chilli1` to `chilli3`, each with a
/// `fillColour` that only this writes.
class DifficultyRenderer : public ui::SkinnableComponent {
    Q_OBJECT
    QML_ELEMENT
    /// The exercise node whose difficulty it shows, in a variant; anything else shows none.
    Q_PROPERTY(QVariant data READ dataValue WRITE setDataValue NOTIFY dataChanged)
    Q_PROPERTY(QString courseClass READ courseClass WRITE setCourseClass NOTIFY courseClassChanged)
    /// How many chillies take the course's colour, for those who cannot tell them apart.
    Q_PROPERTY(int rating READ rating NOTIFY dataChanged)

public:
    static constexpr int CHILLIES = 3;
    /// The colour of a chilli beyond the difficulty, as 24-bit RGB.
    static constexpr QRgb UNRATED = 0x303030;

    const xml::Node& data() const { return m_data; }
    /// Recolours at once. A difficulty above three is an error of the content, shown as three.
    void setData(const xml::Node& exercise);
    const QString& courseClass() const { return m_courseClass; }
    void setCourseClass(const QString& courseClass);
    int rating() const { return m_rating; }

signals:
    void dataChanged();
    void courseClassChanged();

protected:
    void onSkinAttached() override;

private:
    QVariant dataValue() const { return QVariant::fromValue(m_data); }
    void setDataValue(const QVariant& exercise) { setData(exercise.value<xml::Node>()); }
    void paint();

    xml::Node m_data;
    QString m_courseClass;
    int m_rating = 0;
    std::array<QPointer<QQuickItem>, CHILLIES> m_chillies;
};

} // namespace tolva
