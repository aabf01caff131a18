#pragma once

#include "platform/ui/SkinnableComponent.h"

namespace tolva {

/// A study guide of the profile page: a tap opens its page in a new browser window. Its row chooses its
/// pictures; its skin's states are "up", "over", "down" and "disabled".
class StudyGuideButton : public ui::SkinnableComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString label READ label WRITE setLabel NOTIFY labelChanged)
    /// The page that it opens; empty opens nothing.
    Q_PROPERTY(QString linkSource READ linkSource WRITE setLinkSource NOTIFY linkSourceChanged)
    Q_PROPERTY(int itemIndex READ itemIndex WRITE setItemIndex NOTIFY itemIndexChanged)

public:
    const QString& label() const { return m_label; }
    void setLabel(const QString& label);
    const QString& linkSource() const { return m_linkSource; }
    void setLinkSource(const QString& source);
    int itemIndex() const { return m_itemIndex; }
    void setItemIndex(int index);

    Q_INVOKABLE void click();

signals:
    void labelChanged();
    void linkSourceChanged();
    void itemIndexChanged();

private:
    QString m_label;
    QString m_linkSource;
    int m_itemIndex = 0;
};

} // namespace tolva
