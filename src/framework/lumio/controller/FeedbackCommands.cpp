#include "framework/lumio/controller/FeedbackCommands.h"

#include "framework/common/model/CopyProxy.h"
#include "framework/lumio/LXNotifications.h"
#include "framework/lumio/LumioFacade.h"
#include "framework/lumio/model/ExerciseProxy.h"
#include "framework/lumio/view/popups/NoteView.h"
#include "framework/lumio/view/popups/SharedWindow.h"
#include "framework/lumio/vo/ExerciseRequests.h"
#include "framework/lumio/vo/content/Exercise.h"
#include "framework/textLayout/components/XHTMLRichText.h"
#include "framework/textLayout/css/XHTMLCSS.h"
#include "platform/base/Logger.h"
#include "platform/ui/Slot.h"
#include "platform/ui/Stage.h"
#include "platform/ui/TitleWindow.h"
#include "platform/xml/Parser.h"

namespace lumio {

using namespace std::chrono_literals;
using Layer = ui::PopUpManager::Layer;

namespace {

const auto logger = base::Logger::of<FeedbackShowCommand>();

struct FeedbackPopUps {
    SharedWindow feedback;
    SharedWindow hint;
    SharedWindow reminder;
    QPointer<NoteView> bubble;
    /// While the bubble waits to be shown: the owner of the wait, which a later request keeps, and the place
    /// of the latest request.
    QPointer<QObject> bubbleWait;
    QPointer<QQuickItem> bubbleSection;
    QRectF bubbleAnswer;
};

ui::Stage& stage()
{
    return LumioFacade::getInstance().stage();
}

const QRegularExpression& placeholder()
{
    static const QRegularExpression pattern(R"(\{\{=(\w+)\}\})");
    return pattern;
}

/// The nodes that markup stands for, without the ids that its original keeps in the document.
xml::Node parseMarkup(const QString& markup)
{
    // As the document holds them: its texts lost their outer blanks when it was read.
    const xml::Node node = xml::parse(markup, xml::WhiteSpace::Preserve);
    node.removeAttribute("id");
    for (const xml::Node& inner : node.descendants())
        inner.removeAttribute("id");
    return node;
}

/// In one pass, so that a value is never searched for placeholders. Markup counts by its letters here.
QString fillPlaceholders(const QString& text, const QMap<QString, Substitution>& values)
{
    QString filled;
    qsizetype end = 0;
    for (const auto& match : placeholder().globalMatch(text)) {
        const auto value = values.find(match.captured(1));
        const QString written = value == values.end() ? match.captured()
                                : value->isMarkup     ? parseMarkup(value->text).text()
                                                      : value->text;
        filled += text.mid(end, match.capturedStart() - end) + written;
        end = match.capturedEnd();
    }
    return filled + text.mid(end);
}

/// A text with markup in its placeholders becomes texts with the nodes of that markup between them.
void fillWithMarkup(const xml::Node& text, const QMap<QString, Substitution>& values)
{
    const QString letters = text.text();
    xml::NodeList pieces;
    qsizetype end = 0;
    for (const auto& match : placeholder().globalMatch(letters)) {
        const auto value = values.find(match.captured(1));
        if (value == values.end() || !value->isMarkup)
            continue;
        pieces.push_back(
            xml::Node::textNode(fillPlaceholders(letters.mid(end, match.capturedStart() - end), values)));
        pieces.push_back(parseMarkup(value->text));
        end = match.capturedEnd();
    }
    pieces.push_back(xml::Node::textNode(fillPlaceholders(letters.mid(end), values)));
    const xml::Node parent = text.parent();
    qsizetype at = text.childIndex();
    text.remove();
    for (const xml::Node& piece : pieces) {
        if (!piece.isText() || !piece.text().isEmpty())
            parent.insert(at++, piece);
    }
}

/// The values go into the tree as text, so nothing that the learner typed is read as markup; only the markup
/// of the exercise's own nodes becomes nodes.
void fillPlaceholders(const xml::Node& node, const QMap<QString, Substitution>& values)
{
    if (node.isText()) {
        for (const auto& match : placeholder().globalMatch(node.text())) {
            if (values.value(match.captured(1)).isMarkup && node.parent())
                return fillWithMarkup(node, values);
        }
        return node.setText(fillPlaceholders(node.text(), values));
    }
    for (const xml::Attribute& attribute : QList(node.attributes()))
        node.setAttribute(attribute.name, fillPlaceholders(attribute.value, values));
    for (const xml::Node& child : node.children())
        fillPlaceholders(child, values);
}

/// The document from which to render the feedback; null when the exercise lacks its node.
std::shared_ptr<textLayout::XHTML> documentFor(const FeedbackRequest& request)
{
    const QString selector = "#" + request.feedback->source();
    if (!request.exercise->selectOne(selector)) {
        logger.error("Unable to find feedback source {0}", request.feedback->source());
        return nullptr;
    }
    if (request.substitutions.isEmpty())
        return request.exercise;

    auto copy = request.exercise->clone();
    fillPlaceholders(copy->selectOne(selector), request.substitutions);
    return copy;
}

void styleTitleBar(ui::TitleWindow& window, const textLayout::XHTMLCSS& css, const QString& markingClass)
{
    const xml::Node bar = xml::Node::element("feedback");
    bar.setAttribute("class", "feedback titlebar " + markingClass);
    const css::ComputedStyle style = css.computedStyle(bar);

    // A colour counts by its number, as the window's styles read it: black and "transparent" are 0, which
    // leaves the colour that the bar had.
    for (const auto& [property, name] :
         {std::pair{"backgroundColor", "popUpBarColor"}, {"color", "popUpBarTextColor"}}) {
        if (const QColor color = style[property].toColor(); color.isValid() && (color.rgb() & RGB_MASK) != 0)
            window.setStyle(name, color);
    }
    if (const double opacity = style["opacity"].toNumber().value_or(0); opacity != 0)
        window.setStyle("popUpBarAlpha", opacity);
}

/// Where the children of `item` can be seen: what neither the window nor a clipping item at or above it cuts
/// off, in the item's coordinates.
QRectF visibleRect(const QQuickItem& item)
{
    QRectF visible = item.mapRectFromScene(QRectF(QPointF(), item.window()->size()));
    for (const QQuickItem* clipping = &item; clipping; clipping = clipping->parentItem()) {
        if (clipping->clip())
            visible &= item.mapRectFromItem(clipping, QRectF(QPointF(), clipping->size()));
    }
    return visible;
}

/// `wanted`, moved the least distance that brings [wanted, wanted + length] inside [low, high]; the low edge
/// wins when it does not fit.
qreal nearestInside(qreal wanted, qreal length, qreal low, qreal high)
{
    return std::max(low, std::min(wanted, high - length));
}

/// Centred over the answer, 3 to the left, its top 45 above the answer's top; where the visible part of the
/// text would cut it off there, moved the least distance that shows it whole.
QPointF bubblePosition(const NoteView& bubble, const QRectF& answer, const QQuickItem& section)
{
    const QPointF wanted(answer.x() - (bubble.textWidth() - answer.width()) / 2 - 3, answer.y() - 45);
    const QRectF visible = visibleRect(section);
    if (visible.isEmpty())
        return wanted;
    return QPointF(nearestInside(wanted.x(), bubble.width(), visible.left(), visible.right()),
                   nearestInside(wanted.y(), bubble.height(), visible.top(), visible.bottom()))
        .toPoint();
}

} // namespace

void FeedbackShowCommand::execute(const mvc::Notification& note)
{
    const FeedbackRequest& request = note.body(LXNotifications::FEEDBACK_SHOW);
    ExerciseProxy* run = ExerciseProxy::of(request.exercise);
    const auto document = documentFor(request);
    if (!run || !document)
        return;
    run->exerciseFeedbackSeen = true;

    const Answer* answer = request.feedback->answer();
    const QString markingClass = answer ? answer->markingClass() : QString();
    const QString title = request.feedback->title().value_or("");
    const QString titleId = (answer && !run->exerciseMarked() ? markingClass : "general") + "FeedbackTitle";

    ui::TitleWindow& window = shared<FeedbackPopUps>().feedback.request(stage(), Layer::Application, run);
    window.setTitle(title.isEmpty() ? proxy<common::CopyProxy>().getCopyForId(titleId) : title);
    auto* content = new NoteView("feedbackNote", document, *request.feedback, 300);
    base::on(&content->richText(), &textLayout::XHTMLRichText::cssParsed, &window,
             [&window, content, markingClass] {
                 styleTitleBar(window, *content->richText().css(), markingClass);
             });
    window.setContent(content);
}

void SmallFeedbackShowCommand::execute(const mvc::Notification& note)
{
    const SmallFeedbackRequest& request = note.body(LXNotifications::SMALL_FEEDBACK_SHOW);
    FeedbackPopUps& popUps = shared<FeedbackPopUps>();
    ui::dispose(std::exchange(popUps.bubble, nullptr));

    ExerciseProxy* run = ExerciseProxy::of(request.exercise);
    const auto document = documentFor(request);
    QQuickItem* section = request.place.container;
    if (run && document && (!request.place.bounds || !section))
        logger.error("No position information, cannot place small feedback");
    if (!run || !document || !request.place.bounds || !section) {
        if (QObject* wait = std::exchange(popUps.bubbleWait, nullptr))
            wait->deleteLater();
        return;
    }
    run->exerciseFeedbackSeen = true;

    auto* bubble = new NoteView("smallFeedbackContainer", document, *request.feedback, 100);
    bubble->setParent(section);
    popUps.bubble = bubble;
    popUps.bubbleSection = section;
    popUps.bubbleAnswer = *request.place.bounds;
    if (popUps.bubbleWait)
        return;

    // The wait lets the tap that gave the answer pass. A request meanwhile only changes what is shown.
    auto* wait = new QObject(&stage());
    popUps.bubbleWait = wait;
    device().scheduler->after(100ms, wait, [wait] {
        FeedbackPopUps& shown = shared<FeedbackPopUps>();
        if (shown.bubbleWait != wait)
            return;
        shown.bubbleWait = nullptr;
        wait->deleteLater();
        NoteView* bubble = shown.bubble;
        QQuickItem* section = shown.bubbleSection;
        if (!bubble || !section)
            return;
        bubble->setZ(1);
        bubble->setParentItem(section);
        bubble->setPosition(bubblePosition(*bubble, shown.bubbleAnswer, *section));

        const auto dismiss = [bubble] { ui::dispose(bubble); };
        base::on(&stage(), &ui::Stage::tapped, bubble, dismiss);
        dismissByKeyboard(stage(), *bubble, dismiss);
    });
}

void HintShowCommand::execute(const mvc::Notification& note)
{
    const auto& [exercise, question] = note.body(LXNotifications::HINT_SHOW);
    const auto& hint = question->hint();
    if (!hint || !exercise->selectOne("#" + hint->source()))
        return;

    ui::TitleWindow& window =
        shared<FeedbackPopUps>().hint.request(stage(), Layer::PopUp, ExerciseProxy::of(exercise));
    window.setTitle(hint->title());
    window.setContent(new NoteView("hintNote", exercise, *hint, 300));
}

void FeedbackReminderShowCommand::execute(const mvc::Notification& note)
{
    auto* label = new ui::SkinnableComponent;
    label->setStyleName("feedbackWarningText");
    label->setStyle("text", note.body(LXNotifications::FEEDBACK_REMINDER_SHOW));

    ui::TitleWindow& window =
        shared<FeedbackPopUps>().reminder.request(stage(), Layer::PopUp, ExerciseProxy::current());
    window.setTitle(proxy<common::CopyProxy>().getCopyForId("exerciseFeedbackButton"));
    window.setContent(label);
}

} // namespace lumio
