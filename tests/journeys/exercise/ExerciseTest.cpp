/*
 * Drives the running application as a learner would and reads back what it shows, for the tests
 * built on this fixture. The opening helpers sign in when needed, may put a document of the test's
 * own in place of the served one, and then select nodes of the menu. After that, node ids are
 * resolved in the current exercise, through its map from XML nodes to flow elements, into
 * rectangles of the scene, which tapping, dragging and scrolling rely on. The exercise is fetched
 * again on each call, so the helpers follow whichever one was opened last; one must be open before
 * ids are used.
 */
#include "tests/journeys/exercise/ExerciseTest.h"

#include "framework/lumio/LXNotifications.h"
#include "framework/lumio/model/LumioProxy.h"
#include "framework/lumio/view/popups/NoteView.h"
#include "framework/lumio/vo/content/Exercise.h"
#include "framework/textLayout/components/XHTMLRichText.h"
#include "framework/textLayout/rendering/RenderFlow.h"
#include "framework/textLayout/util/TxlUtil.h"
#include "framework/textLayout/vo/FlowElementXmlBiMap.h"
#include "tests/support/Paths.h"

#include <QFile>

namespace lumio {

namespace {

QRectF sceneBounds(const Exercise& exercise, const QString& id)
{
    // The id leads to an XML node, and the map leads from there to the flow element laid out for
    // it. The element's bounds are in the coordinates of its own flow, so they are mapped to the
    // scene before they can be compared with other items or tapped.
    const text::FlowElement* element =
        exercise.flowElementXmlBiMap()->getFlowElement(exercise.getElementById(id));
    if (!element)
        throw base::Error("The exercise does not show " + id);
    return textLayout::RenderFlow::of(*element)->mapRectToScene(
        textLayout::TxlUtil::getFlowElementBounds(*element).value());
}

} // namespace

void ExerciseTest::open(const QString& itemId, const QString& attribute)
{
    // A test may open several items in turn; the recorded login call keeps the later ones in the
    // same session.
    if (server.calls("login").empty())
        signIn();
    // The zone has to be selected and settled before its item, as in the real menu. The nodes are
    // looked up after signing in.
    for (const xml::Node& node : {menuNode(itemId).parent(), menuNode(itemId)}) {
        send({LXNotifications::SELECTED_NODE_CHANGE, node, attribute});
        settle();
    }
    // Forward and Back wait for a second.
    advance(1s);
}

void ExerciseTest::openOwn(const QString& model, const QString& sections, const QString& styles)
{
    // The substitute must be in place before the item is opened, because opening is what loads it.
    // The styles come after the linked sheet, so at equal specificity they win over it.
    server.serve("reading/gardens-in-the-sky.xml",
                 ("<html><head><link rel='stylesheet' href='../css/exercises.css'/><style>" + styles +
                  "</style><script id='model' type='application/xml'>" + model +
                  "</script></head><body class='reading'>" + sections + "</body></html>")
                     .toUtf8());
    open("1301");
}

void ExerciseTest::openPlain(const QString& name)
{
    QFile file(support::sourcePath("tests/journeys/exercise/plain/" + name + ".xml"));
    if (!file.open(QIODevice::ReadOnly))
        throw base::Error("No such exercise: " + file.fileName());
    server.serve("reading/gardens-in-the-sky.xml", file.readAll());
    open("1301");
}

std::shared_ptr<Exercise> ExerciseTest::exercise()
{
    return LumioFacade::getInstance().retrieveProxy<LumioProxy>()->currentExercise();
}

xml::Node ExerciseTest::menuNode(const QString& id) const
{
    return proxy<LumioProxy>().menuXHTML()->getElementById(id);
}

QString ExerciseTest::selectedId() const
{
    return proxy<LumioProxy>().selectedNode().attribute("id");
}

QRectF ExerciseTest::boundsOf(const QString& id) const
{
    return sceneBounds(*exercise(), id);
}

QPointF ExerciseTest::startOf(const QString& id) const
{
    const auto* leaf = dynamic_cast<const text::FlowLeafElement*>(
        exercise()->flowElementXmlBiMap()->getFlowElement(exercise()->getElementById(id)));
    // An element that is not a leaf has no atoms of its own to measure, so the middle of the node
    // serves instead.
    if (!leaf)
        return pointOf(id);
    return textLayout::RenderFlow::of(*leaf)
        ->mapRectToScene(textLayout::TxlUtil::getAtomBounds(*leaf, 0).value())
        .center();
}

void ExerciseTest::reveal(const QString& id)
{
    for (const char* name : {"bodyGroup", "readingTextGroup"}) {
        if (!sees(name))
            continue;
        QQuickItem& group = item(name);
        const QRectF shown = group.mapRectToScene(group.boundingRect());
        const QPointF point = pointOf(id);
        // Skips a group whose columns do not span the node, which then belongs to the section
        // beside it, and a group that already shows the point.
        if (point.x() < shown.left() || point.x() > shown.right() || shown.contains(point))
            continue;
        // Content shorter than its group would give a negative end, and std::clamp needs its lower
        // bound not to exceed the upper.
        const qreal end = std::max(0.0, group.property("contentHeight").toReal() - group.height());
        // Brings the point to the middle of the group as far as the content allows. With contentY
        // 100, the point at 900 and the middle at 400, the target is 600; if the end is 550, it
        // stops there.
        const qreal y = group.property("contentY").toReal() + point.y() - shown.center().y();
        group.setProperty("contentY", std::clamp(y, 0.0, end));
        settle();
    }
}

void ExerciseTest::enter(const QString& gap, const QString& text)
{
    fill(gap, text);
    key(Qt::Key_Return);
}

void ExerciseTest::choose(const QString& dropDown, const QString& option)
{
    tapAndSettle(dropDown);
    // One tap need not close the list, so the option is tapped until the list is gone. The method
    // returns with the drop-down closed.
    while (sees("spinnerList"))
        tapAndSettle("spinnerList/text=" + option);
}

void ExerciseTest::tapAndSettle(const QString& path)
{
    tap(path);
    settle();
}

bool ExerciseTest::hasClass(const QString& id, const QString& className)
{
    return Exercise::hasClass(exercise()->getElementById(id), className);
}

QString ExerciseTest::iconAt(const QString& id) const
{
    // The icon stands to the right of the text, so the area is widened by 20 on that side. An icon
    // counts when its centre falls inside.
    const QRectF around = sceneBounds(*exercise(), id).adjusted(0, 0, 20, 0);
    QStringList found;
    for (const QString markingClass : {"correct", "incorrect"}) {
        for (const QQuickItem* icon : findAll(markingClass + "Icon")) {
            if (around.contains(centreOf(*icon)))
                found.append(markingClass);
        }
    }
    // Both kinds at one node give "correct and incorrect", so a doubled icon fails a comparison
    // instead of passing unseen.
    return found.join(" and ");
}

QString ExerciseTest::noteText() const
{
    const NoteView* note = view<NoteView>();
    if (!note)
        return {};
    QString text;
    for (const auto* span : note->richText().renderFlow()->flow().getElementsByClass<text::SpanElement>())
        text += span->text();
    return text.simplified();
}

QString ExerciseTest::mark()
{
    tapAndSettle("markingButton");
    // Four correct, two wrong and one missed read as "4/2/1".
    return QStringList{shownIn("correctGroup"), shownIn("incorrectGroup"), shownIn("missedCount")}.join('/');
}

QStringList ExerciseTest::scores() const
{
    QStringList scores;
    for (const devserver::Call& call : server.calls("writeScore")) {
        const amf::Value mark = call.argument(3);
        scores.append(QString("%1 %2/%3/%4")
                          .arg(mark["UID"].toString(), mark["correctCount"].toString(),
                               mark["incorrectCount"].toString(), mark["missedCount"].toString()));
    }
    return scores;
}

} // namespace lumio
