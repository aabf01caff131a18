#pragma once

#include "platform/ui/SkinnableComponent.h"
#include "platform/xml/Node.h"

namespace tolva {

/// A bar that grows to the share of one course that the learner has covered.
class CourseBarRenderer : public ui::SkinnableComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString courseClass MEMBER m_courseClass NOTIFY textChanged)
    Q_PROPERTY(QString courseCaption MEMBER m_courseCaption NOTIFY textChanged)
    Q_PROPERTY(QString text READ text NOTIFY textChanged)
    Q_PROPERTY(bool hidden READ isHidden NOTIFY textChanged)
    Q_PROPERTY(qreal percentWidth MEMBER m_percentWidth NOTIFY percentWidthChanged)

public:
    void setMenu(const xml::Node& menu);

    /// Empty until there is a menu.
    QString text() const;
    /// Whether the menu lacks this bar's course.
    bool isHidden() const { return m_hasMenu && !m_coverage; }

signals:
    void textChanged();
    void percentWidthChanged();

private:
    QString m_courseClass;
    QString m_courseCaption;
    bool m_hasMenu = false;
    std::optional<double> m_coverage;
    qreal m_percentWidth = 0;
};

} // namespace tolva
