#pragma once

#include "framework/lumio/vo/content/Feedback.h"

#include <memory>

namespace lumio {

class Exercise;

/// A view of one live `answer` element. Always held by `std::shared_ptr`.
class Answer : public std::enable_shared_from_this<Answer> {
public:
    /// The classes that are written onto the document's nodes.
    static inline const QString SELECTED = QStringLiteral("selected");
    static inline const QString CORRECT = QStringLiteral("correct");
    static inline const QString INCORRECT = QStringLiteral("incorrect");
    static inline const QString NEUTRAL = QStringLiteral("neutral");

    /// The kind of answer that the question around `xml` takes. Throws for an unknown question type.
    static std::shared_ptr<Answer> create(const xml::Node& xml);

    explicit Answer(const xml::Node& xml);
    virtual ~Answer() = default;
    Q_DISABLE_COPY_MOVE(Answer)

    const xml::Node& xml() const { return m_xml; }
    int score() const;
    /// `CORRECT`, `INCORRECT` or `NEUTRAL`.
    QString markingClass() const;
    /// Empty when the answer belongs to no group.
    QString synonymGroup() const { return m_xml.attribute("synonymGroup"); }
    /// Writes to the loaded document. An explicit score is not affected.
    void setCorrect(bool correct);

    std::shared_ptr<Feedback> feedback() { return share(m_feedback); }
    std::shared_ptr<Feedback> smallFeedback() { return share(m_smallFeedback); }
    bool hasFeedback() const { return m_feedback || m_smallFeedback; }

    QString toXMLString() const { return m_xml.toXmlString(); }
    /// The text that stands for the answer in feedback.
    virtual QString toReadableString(const Exercise& exercise) const = 0;
    /// Whether that text is the markup of a node of the document, to be shown as rich text.
    virtual bool isReadableMarkup(const Exercise&) const { return false; }

private:
    std::shared_ptr<Feedback> share(std::optional<Feedback>& feedback);

    xml::Node m_xml;
    std::optional<Feedback> m_feedback;
    std::optional<Feedback> m_smallFeedback;
};

using AnswerList = std::vector<std::shared_ptr<Answer>>;

/// A text to be typed.
class TextAnswer final : public Answer {
public:
    using Answer::Answer;

    QString value() const { return xml().attribute("value"); }
    QString toReadableString(const Exercise&) const override { return value(); }
};

/// Nodes of the document to be tapped, chosen or dragged.
class NodeAnswer final : public Answer {
public:
    using Answer::Answer;

    QString source() const { return xml().attribute("source"); }
    xml::NodeList getSourceNodes(const Exercise& exercise) const;
    /// The first source node's text, or its markup where it holds elements of its own.
    QString toReadableString(const Exercise& exercise) const override;
    bool isReadableMarkup(const Exercise& exercise) const override;
};

} // namespace lumio
