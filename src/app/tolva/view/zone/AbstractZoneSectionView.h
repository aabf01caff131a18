#pragma once

#include "framework/lumio/view/base/LumioView.h"

namespace tolva {

/// The base of every screen inside the zone screen's tabs. It takes that screen's course on arrival, and
/// commits its properties whenever it is given a course.
class AbstractZoneSectionView : public lumio::LumioView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Abstract")
    Q_PROPERTY(QString courseClass READ courseClass NOTIFY courseChanged)
    Q_PROPERTY(int instructionFontSize READ instructionFontSize NOTIFY copyChanged)
    Q_PROPERTY(bool isPlatformTablet MEMBER isPlatformTablet CONSTANT)
    Q_PROPERTY(bool isPlatformiPad MEMBER isPlatformiPad CONSTANT)

public:
    AbstractZoneSectionView();

    const xml::Node& course() const { return m_course; }
    void setCourse(const xml::Node& course);
    QString courseClass() const { return m_course.attribute("class"); }

    int instructionFontSize() const;

    // The mediator sets these before the skin is made.
    bool isPlatformTablet = false;
    bool isPlatformiPad = false;

signals:
    /// Also when the course is the same as before.
    void courseChanged();

protected:
    /// Throws outside a zone screen.
    void onAddedToStage() override;

private:
    xml::Node m_course;
};

} // namespace tolva
