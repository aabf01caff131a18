#pragma once

#include "framework/lumio/vo/content/Exercise.h"
#include "platform/base/Logger.h"

#include <functional>

namespace textLayout {
class InputElement;
class SelectElement;
struct DraggedItem;
} // namespace textLayout

namespace text {
class FlowElement;
}

namespace lumio {

class AnswerableBehaviour;
struct AnswerPlace;

/// Binds the elements of one kind of question when a section has rendered them.
class IAnswerManager {
public:
    virtual ~IAnswerManager() = default;
    virtual void onQuestionImportComplete(const Exercise& exercise,
                                          const std::shared_ptr<Question>& question) = 0;
};

/// What the managers of the answerable behaviour share. Each logs under "AnswerableBehaviour." and its own
/// name.
class AnswerManager : public IAnswerManager {
public:
    AnswerManager(AnswerableBehaviour& behaviour, const QString& name);

protected:
    /// The first wins among texts of equal length, and `longest` comes before them all; node answers count
    /// as empty.
    static QString getLongestAnswerValue(const Question& question, QString longest = {});
    /// In the coordinates of the section's rich text; none while the element is not laid out.
    AnswerPlace getElementBounds(const text::FlowElement& element) const;
    /// The first answer of the question that names `node`; null when none does.
    std::shared_ptr<Answer> answerFor(const Question& question, const xml::Node& node) const;

    // What the behaviour offers its managers.
    const Exercise& exercise() const;
    text::FlowElement* elementOf(const xml::Node& node) const;
    void onClick(text::FlowElement& element, std::function<void()> handler, const QString& context = {});
    void showCursorOver(text::FlowElement& element, std::function<bool()> condition);
    /// On the section's rich text, bubbling.
    template <class Event>
    void dispatch(const Event& event) const;
    bool isCtrlDown() const;
    /// Owns the connections of the bindings.
    QObject* owner() const;

    AnswerableBehaviour& m_behaviour;
    const base::Logger m_log;
};

/// Multiple-choice and target-spotting answers: a tap on a node is the answer that names it.
class ClickableAnswerManager final : public AnswerManager {
public:
    explicit ClickableAnswerManager(AnswerableBehaviour& behaviour);
    void onQuestionImportComplete(const Exercise& exercise,
                                  const std::shared_ptr<Question>& question) override;
};

/// Gaps to type in and to drop words on: a gap is sent when it loses its focus.
class InputAnswerManager : public AnswerManager {
public:
    explicit InputAnswerManager(AnswerableBehaviour& behaviour, const QString& name = "InputAnswerManager");
    void onQuestionImportComplete(const Exercise& exercise,
                                  const std::shared_ptr<Question>& question) override;

protected:
    /// A question, and one of the nodes at which it is answered.
    struct Slot {
        std::shared_ptr<Question> question;
        xml::Node node;
    };

    virtual void bindGap(const Slot& slot, textLayout::InputElement& gap);

private:
    void onAnswerClicked(const Slot& slot, textLayout::InputElement& gap);
    void onAnswerSubmitted(const Slot& slot, textLayout::InputElement& gap);
    void lockLater(const textLayout::DraggedItem& item);
};

/// A wrong word that passes for ordinary text until it is tapped, and is then a gap.
class ErrorCorrectionAnswerManager final : public InputAnswerManager {
public:
    explicit ErrorCorrectionAnswerManager(AnswerableBehaviour& behaviour);

protected:
    void bindGap(const Slot& slot, textLayout::InputElement& gap) override;

private:
    void onErrorCorrectionTextClick(const Slot& slot, textLayout::InputElement& gap) const;
};

/// Drop-down gaps: each choice is the answer that names the chosen option.
class DropDownAnswerManager final : public AnswerManager {
public:
    explicit DropDownAnswerManager(AnswerableBehaviour& behaviour);
    void onQuestionImportComplete(const Exercise& exercise,
                                  const std::shared_ptr<Question>& question) override;

private:
    void submit(const std::shared_ptr<Question>& question, const xml::Node& node,
                textLayout::SelectElement& dropDown);
};

} // namespace lumio
