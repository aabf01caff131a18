/*
 * Runs the life of one exercise at a time. Starting makes it current in LumioProxy and registers
 * an ExerciseProxy, its run; answer, clear, try-again and feedback requests are then handed to
 * that run, and stopping writes a score in some cases and removes it. Such requests look their run
 * up first and are dropped when there is none. The remaining commands pass dirty and clean marks
 * to LumioProxy, or open browser pages for printing and word lookup.
 */
#include "framework/lumio/controller/ExerciseCommands.h"

#include "framework/common/model/ConfigProxy.h"
#include "framework/lumio/LXNotifications.h"
#include "framework/lumio/LumioFacade.h"
#include "framework/lumio/model/ExerciseProxy.h"
#include "framework/lumio/model/LumioProxy.h"
#include "framework/lumio/vo/ExerciseMark.h"
#include "framework/lumio/vo/ExerciseRequests.h"
#include "framework/lumio/vo/Href.h"
#include "framework/lumio/vo/content/Exercise.h"
#include "platform/base/Logger.h"
#include "platform/ui/Stage.h"

namespace lumio {

namespace {

const auto logger = base::Logger::of<ExerciseStartCommand>();

/// Only the space character: tabs and line breaks stay.
QString withoutOuterBlanks(QStringView text)
{
    // Narrows the view from both ends and copies once at the end: "  a b " becomes "a b", and a
    // text of spaces alone becomes empty.
    while (text.startsWith(' '))
        text = text.sliced(1);
    while (text.endsWith(' '))
        text.chop(1);
    return text.toString();
}

// The first equal TextAnswer wins, in the order of the question's answers; the cast skips other
// kinds. Ignoring case, "Paris" matches "paris". Text that matches nothing still yields an answer,
// made by the question, so the caller has one to record.
std::shared_ptr<Answer> matchTypedAnswer(const Question& question, const QString& text, bool isCaseSensitive)
{
    for (const auto& answer : question.answers()) {
        const auto* typed = dynamic_cast<const TextAnswer*>(answer.get());
        if (typed && (isCaseSensitive ? typed->value() == text : typed->value().toLower() == text.toLower()))
            return answer;
    }
    return question.createUnmatchedAnswer(text);
}

} // namespace

void ExerciseStartCommand::execute(const mvc::Notification& note)
{
    const auto& exercise = note.body(LXNotifications::EXERCISE_START);
    auto& navigation = proxy<LumioProxy>();
    // Must come before setCurrentExercise: ExerciseStopCommand acts on whatever is current, and
    // would otherwise stop the new exercise and leave the old run registered.
    if (navigation.currentExercise())
        sendNotification(LXNotifications::EXERCISE_STOP);

    navigation.setCurrentExercise(exercise);
    // The run is registered and started before EXERCISE_STARTED goes out, so listeners can already
    // look it up.
    facade().registerProxy<ExerciseProxy>(exercise).startExercise();
    logger.info("Exercise started - {0}", exercise->href()->toString());
    sendNotification(LXNotifications::EXERCISE_STARTED, exercise);
    sendNotification(LXNotifications::ACTIVITY_TIMER_RESET);
}

void ExerciseStopCommand::execute(const mvc::Notification&)
{
    logger.info("Exercise stopped");
    auto& navigation = proxy<LumioProxy>();
    const auto exercise = navigation.currentExercise();
    // With nothing running, no EXERCISE_STOPPED is sent either.
    if (!exercise)
        return;

    // A base::Error while scoring is only logged, so that the clean-up below still happens and the
    // exercise does not stay current.
    try {
        auto& run = proxy<ExerciseProxy>(ExerciseProxy::NAME(*exercise));
        // A model without questions gets the mark that the run works out; otherwise an exercise
        // without marking gets one that only carries the noMarking flag. Any other exercise has no
        // score written here.
        if (exercise->hasModel() && !exercise->hasQuestions())
            run.writeMark(run.getExerciseMark());
        else if (exercise->hasNoMarking())
            run.writeMark(std::make_shared<ExerciseMark>(ExerciseMark{.noMarking = true}));
    } catch (const base::Error& error) {
        logger.error("No score was written: {0}", error.message());
    }

    // The local exercise is still needed after this: it names the proxy to remove and is the body
    // of the last notification. Listeners to that one find no current exercise and no run.
    navigation.setCurrentExercise(nullptr);
    facade().removeProxy(ExerciseProxy::NAME(*exercise));
    sendNotification(LXNotifications::EXERCISE_STOPPED, exercise);
}

void ExerciseTryAgainCommand::execute(const mvc::Notification&)
{
    if (auto* run = ExerciseProxy::current())
        run->unmarkExercise();
}

void ExerciseShowFeedbackCommand::execute(const mvc::Notification&)
{
    if (auto* run = ExerciseProxy::current())
        run->showExerciseFeedback();
}

void QuestionNodeAnswerCommand::execute(const mvc::Notification& note)
{
    const auto& given = note.body(LXNotifications::QUESTION_NODE_ANSWER);
    if (auto* run = ExerciseProxy::of(given.exercise))
        run->questionAnswer(given.question, given.nodeAnswer, given.key, given.disabled, given.place);
}

void QuestionStringAnswerCommand::execute(const mvc::Notification& note)
{
    const auto& given = note.body(LXNotifications::QUESTION_STRING_ANSWER);
    if (auto* run = ExerciseProxy::of(given.exercise)) {
        // Trimming comes before matching, so spaces around the typed text do not count against the
        // learner, while those inside it do. An unmatched answer also holds the trimmed text.
        const auto answer = matchTypedAnswer(*given.question, withoutOuterBlanks(given.answerString),
                                             given.exercise->isCaseSensitive());
        run->questionAnswer(given.question, answer, given.key, given.disabled, given.place);
    }
}

void QuestionClearCommand::execute(const mvc::Notification& note)
{
    const auto& cleared = note.body(LXNotifications::QUESTION_CLEAR);
    if (auto* run = ExerciseProxy::of(cleared.exercise))
        run->questionClear(*cleared.question, cleared.key, cleared.disabled);
}

void QuestionIncorrectAnswerCommand::execute(const mvc::Notification& note)
{
    if (auto* run = ExerciseProxy::of(note.body(LXNotifications::QUESTION_INCORRECT_ANSWER)))
        run->questionIncorrectAnswer();
}

void ItemDirtyCommand::execute(const mvc::Notification& note)
{
    proxy<LumioProxy>().setDirty(note.body(LXNotifications::ITEM_DIRTY));
}

void ItemCleanCommand::execute(const mvc::Notification& note)
{
    proxy<LumioProxy>().setClean(note.body(LXNotifications::ITEM_CLEAN));
}

void ExercisePrintCommand::execute(const mvc::Notification& note)
{
    const Href& href = *note.body(LXNotifications::EXERCISE_PRINT);
    // Base64 can contain "+", "/" and "=", which mean something in a query, so the fields go
    // through encodeFields instead of being joined by hand.
    const QByteArray query = net::encodeFields(
        {{"u", href.url().toUtf8().toBase64()}, {"b", href.rootPath().toUtf8().toBase64()}});
    device().urlOpener->open(proxy<common::ConfigProxy>().getConfig().remoteGateway + "services/print.php?" +
                             query);
}

void WordClickCommand::execute(const mvc::Notification& note)
{
    ui::Stage& stage = LumioFacade::getInstance().stage();
    // A plain click on a word does nothing; the lookup needs Control held down.
    if (!stage.isCtrlDown())
        return;

    const QString placeholder = "{{word}}";
    QString url = proxy<common::ConfigProxy>().getConfig().dictionaryUrl;
    // Only the first placeholder is replaced, and a URL without one is opened unchanged.
    // Percent-encoding turns "ice cream" into "ice%20cream" and keeps a "&" or "#" in the word
    // from changing the URL's structure.
    if (const qsizetype position = url.indexOf(placeholder); position >= 0)
        url.replace(position, placeholder.size(),
                    QUrl::toPercentEncoding(note.body(LXNotifications::WORD_CLICK)));
    device().urlOpener->open(url);
    // The browser may take the focus and with it the key's release, after which the stage could go
    // on reporting Control as held.
    stage.clearControlKey();
}

} // namespace lumio
