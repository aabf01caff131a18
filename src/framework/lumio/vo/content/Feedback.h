#pragma once

#include "platform/xml/Node.h"

#include <optional>

namespace lumio {

class Answer;

/// Names the node of an exercise whose content a window shows, and that window's size.
class WindowContent {
public:
    explicit WindowContent(const xml::Node& xml) : m_xml(xml) {}

    const xml::Node& xml() const { return m_xml; }
    /// The id of the node.
    QString source() const { return m_xml.attribute("source"); }
    /// Unset when absent, 0 or not a number.
    std::optional<double> width() const { return size("width"); }
    std::optional<double> height() const { return size("height"); }

private:
    std::optional<double> size(QAnyStringView attribute) const;

    xml::Node m_xml;
};

class Feedback : public WindowContent {
public:
    explicit Feedback(const xml::Node& xml, const Answer* answer = nullptr)
        : WindowContent(xml), m_answer(answer)
    {
    }

    /// An empty title is still a title.
    std::optional<QString> title() const;
    /// The lowest correct percentage to which exercise feedback applies; not-a-number when unreadable.
    double min() const;
    /// Null for exercise feedback and pop-ups. Whoever holds an answer's feedback keeps the answer alive.
    const Answer* answer() const { return m_answer; }

private:
    const Answer* m_answer;
};

class Hint : public WindowContent {
public:
    using WindowContent::WindowContent;

    QString title() const;
};

} // namespace lumio
