/*
 * Drives the exercise screen through whole user journeys and checks what a learner would see, what
 * the server has stored and, in places, the pixels of the window. One fixture supplies the shared
 * steps: a set of answers with a known result, a direct start, and probes that list the surfaces
 * being painted. A journey signs in or opens an exercise by its menu id, answers, marks and moves
 * on, then compares texts, the selected id and the score rows. Server replies, stored memory,
 * runtime settings and menu attributes are set before the step that reads them.
 */
#include "app/tolva/view/title/TitleView.h"
#include "framework/lumio/view/exercise/ExerciseView.h"
#include "framework/lumio/view/marking/MarkingView.h"
#include "framework/lumio/vo/Href.h"
#include "framework/lumio/vo/content/Exercise.h"
#include "platform/ui/RemotePicture.h"
#include "tests/journeys/exercise/ExerciseTest.h"

namespace lumio {
namespace {

using namespace testing;

struct ExerciseScreen : ExerciseTest {
    // Gives six answers and none to q3, so that marking yields 4/2/1: four right, two wrong, one
    // left open.
    void answerTheRoofGardens()
    {
        dragNode("w-insulates", "q1");
        dragNode("w-rainwater", "q2");
        enter("q4", "weight");
        choose("q6", "fall");
        choose("q7", "tenants");
        fill("q5", "heat");
    }
    // The position is a dotted path of menu ids, such as 52.2000.2300.2304, and has to be in the
    // learner's memory before the sign-in that acts on it.
    void startDirectlyAt(const QString& position)
    {
        server.backend().database.setMemory(server.learner(NEWCOMER).id, "directStart", position);
        signIn();
        settle();
        advance(1s);
    }
    /// The surfaces of the exercise screen that paint the whole of the exercise's text and all that lies
    /// around it, from the back.
    QStringList groundsUnderTheText() const
    {
        // Both rectangles are compared in scene coordinates, since the surfaces sit at different
        // depths of the item tree.
        const QRectF text = item("dynamicView").mapRectToScene(item("dynamicView").boundingRect());
        QStringList grounds;
        for (const QQuickItem* surface : visibleItems(*view<ExerciseView>())) {
            const auto* border = surface->property("border").value<QObject*>();
            // A surface counts as painting if its fill is not fully transparent, if a gradient is
            // set, or if it has a real border. An item without these properties yields an invalid
            // colour, an undefined value and a null border, so the null check must come before the
            // border is read.
            const bool paints = surface->property("color").value<QColor>().alpha() > 0 ||
                                !surface->property("gradient").value<QJSValue>().isUndefined() ||
                                // One that is never set reads as one pixel wide and draws nothing; a ring
                                // that paints the page's edge is wider.
                                (border && border->property("width").toReal() > 1 &&
                                 border->property("color").value<QColor>().alpha() > 0);
            // Only a rectangle that contains the whole text area is listed; one that overlaps just
            // a part of it is left out.
            if (surface->inherits("QQuickRectangle") && paints &&
                surface->mapRectToScene(surface->boundingRect()).contains(text))
                grounds.append(surface->objectName());
        }
        return grounds;
    }
    // The item must exist in the window's tree under this object name, because the result of the
    // lookup is dereferenced at once.
    QQuickItem& backgroundGradient() const
    {
        return *stage().root().findChild<QQuickItem*>("backgroundGradient");
    }
    /// Which of the window's full grounds are drawn: its gradient, and the title screen's paper.
    QStringList groundsDrawn() const
    {
        QStringList drawn;
        if (backgroundGradient().isVisible())
            drawn.append("gradient");
        // The paper is judged by the alpha of its colour, not by visibility, so the title view
        // must already exist. The gradient is always listed first, which matters to callers that
        // compare in order.
        if (view<tolva::TitleView>()->skin()->property("color").value<QColor>().alpha() > 0)
            drawn.append("paper");
        return drawn;
    }
    // Delivers the update request synchronously, so the window has handled it when this returns
    // and the test does not have to advance its clock.
    void drawFrame()
    {
        QEvent frame(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(&stage(), &frame);
    }
    QStringList readingCoverage() const { return visibleTexts("readingCoverageBar"); }
    /// The answer of the open warning that has no colour of its own at rest.
    QString plainAnswer() const
    {
        QStringList plain;
        for (const char* answer : {"yesButton", "noButton"}) {
            if (item(answer).property("fill").value<QColor>() == QColor(Qt::white))
                plain.append(answer);
        }
        // If both buttons or neither were white, the result would be two names or an empty string,
        // and a comparison with a single name would fail.
        return plain.join(' ');
    }
};

TEST_F(ExerciseScreen, TheWayFromHomeToAStoredScoreAndBack)
{
    signIn();
    const QStringList before = readingCoverage();
    tapAndSettle("readingCourseButton");
    tapAndSettle("practiceZoneViewNavigatorTab");
    tapAndSettle("unitList/text=Sentence completion");
    tapAndSettle("text=Gardens in the sky");
    EXPECT_EQ(textOf("exerciseTitle"), "Reading > Sentence completion > Gardens in the sky");

    answerTheRoofGardens();
    screenshot("exercise");
    EXPECT_EQ(mark(), "4/2/1");
    screenshot("marking");

    tapAndSettle("moveForwardButton");
    EXPECT_THAT(textOf("warningMessage").toStdString(), HasSubstr("feedback"));
    EXPECT_EQ(plainAnswer(), "noButton") << "no goes on without the feedback";
    screenshot("warning");
    tapAndSettle("yesButton");
    // Four right out of seven is 57.1 percent, shown and stored as 57.
    EXPECT_THAT(noteText().toStdString(), StartsWith("You scored 57%."));
    EXPECT_EQ(selectedId(), "1301");

    tapAndSettle("forwardButton");
    EXPECT_EQ(selectedId(), "1302");
    EXPECT_EQ(noteText(), "");
    EXPECT_FALSE(sees("markingButton") || sees("startAgainButton"));
    // A second tap on forward within one second of the last move is ignored, so the clock has to
    // pass that limit first.
    advance(1s);
    tapAndSettle("forwardButton");
    EXPECT_TRUE(sees("unitList"));
    // The second exercise has nothing to mark, yet passing through it leaves a row of 0/0/0.
    EXPECT_THAT(scores(), ElementsAre("52.1000.1300.1301 4/2/1", "52.1000.1300.1302 0/0/0"));

    tapAndSettle("homeViewNavigatorButton1");
    const QStringList after = readingCoverage();
    EXPECT_NE(after, before);
    // After a new launch the coverage can match only if it is built again from what the server
    // kept.
    launch();
    signIn();
    settle();
    EXPECT_EQ(readingCoverage(), after);
    const auto stored = server.backend().database.scores(server.learner(NEWCOMER).id, "52");
    // Stops the test here on a wrong count, since the next line indexes into the list.
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[0].percent, 57);
}

TEST_F(ExerciseScreen, EveryWayOutWarnsBeforeUnmarkedAnswersAreLost)
{
    // Each way out is paired with the menu id selected afterwards: the unit 1300, the next
    // exercise 1302, or 1301 itself on a restart.
    for (const auto& [button, destination] : {std::pair{"backToMenuButton", "1300"},
                                              {"forwardButton", "1302"},
                                              {"backButton", "1300"},
                                              {"startAgainButton", "1301"}}) {
        SCOPED_TRACE(button);
        open("1301");
        const auto run = exercise();
        fill("q4", "weight");
        tapAndSettle(button);
        // The plain button is the one that gives something up: yes here, but no in the warning
        // about feedback.
        EXPECT_EQ(plainAnswer(), "yesButton") << "yes loses the answers";
        tapAndSettle("noButton");
        EXPECT_EQ(shownIn("q4"), "weight");

        tapAndSettle(button);
        tapAndSettle("yesButton");
        EXPECT_EQ(selectedId(), destination);
        // On a restart the selected id stays 1301, so only a different exercise object shows that
        // the old run is gone.
        EXPECT_NE(exercise(), run);
    }
    // Start again comes last in the list, so 1301 is still open here and its gap can be read.
    EXPECT_EQ(shownIn("q4"), "");
    // Filtered to 1301, because the pass through 1302 may leave a row of its own.
    EXPECT_THAT(scores().filter(".1301"), IsEmpty());
}

TEST_F(ExerciseScreen, DecliningTheFeedbackGoesOnAndANewRunHasANewScore)
{
    open("1301");
    mark();
    tapAndSettle("seeAnswersButton");
    tapAndSettle("startAgainButton");
    tapAndSettle("noButton");
    enter("q4", "weight");
    mark();
    // The second run adds a row and leaves the first as it was: 0/0/7 with nothing answered, then
    // 1/0/6 with one right answer.
    EXPECT_THAT(scores(), ElementsAre("52.1000.1300.1301 0/0/7", "52.1000.1300.1301 1/0/6"));
}

TEST_F(ExerciseScreen, ADoubleTapMovesByOneExercise)
{
    open("2304");
    tap("forwardButton");
    // At 999 ms the second tap is still ignored and 2305 stays selected; one more millisecond
    // completes the second and the third tap reaches 2306.
    advance(999ms);
    tap("forwardButton");
    EXPECT_EQ(selectedId(), "2305");
    advance(1ms);
    tap("forwardButton");
    EXPECT_EQ(selectedId(), "2306");

    enter("q1", "Free for all");
    EXPECT_EQ(iconAt("q1"), "");
    EXPECT_FALSE(sees("markingButton"));
}

TEST_F(ExerciseScreen, AnAnswerKeyOpensItselfAlsoOnRestartAndWritesNoScore)
{
    signIn();
    // The menu exists only after sign-in, and the attribute has to be there before the exercise is
    // opened through it.
    menuNode("1301").setAttribute("answerHref", "reading/night-trains.xml");
    open("1301", "answerHref");
    tapAndSettle("startAgainButton");
    // The restart must load the answer file again, not the exercise's ordinary file.
    EXPECT_EQ(exercise()->href()->filename, "reading/night-trains.xml");
    mark();
    tapAndSettle("seeAnswersButton");
    EXPECT_THAT(scores(), IsEmpty());
}

TEST_F(ExerciseScreen, ADirectStartOpensItsExercise)
{
    startDirectlyAt("52.2000.2300.2304");
    EXPECT_EQ(textOf("exerciseTitle"), "Writing > Essays > Linking ideas");
    tapAndSettle("forwardButton");
    // Forward from 2304 normally leads to 2305; after a direct start to a single exercise it ends
    // the session instead.
    EXPECT_EQ(appState(), "ending");
}

TEST_F(ExerciseScreen, ADirectStartToAGroupRunsThroughItsExercises)
{
    // Here the start comes from the runtime parameters, not the learner's memory, and names a
    // group, so forward goes on to the group's next exercise.
    device.runtime.parameters = {{"startingPoint", "unit:3300,group:301"}};
    signIn();
    advance(2s);
    EXPECT_EQ(selectedId(), "3301");
    tapAndSettle("forwardButton");
    EXPECT_EQ(textOf("exerciseTitle"), "Speaking > Talking about yourself > Phrases that sound natural");
}

TEST_F(ExerciseScreen, AFileThatCannotBeFetchedIsReportedAndTheMenuStillWorks)
{
    // This is the file of 1302, so 1301 opens normally and the failure appears only on moving
    // forward.
    server.replyWith("three-ways-to-read.xml", {.status = 404});
    open("1301");
    tapAndSettle("forwardButton");
    EXPECT_THAT(textOf("errorMessage").toStdString(), HasSubstr("three-ways-to-read.xml"));
    tapAndSettle("errorView/closeButton");
    // A failed fetch leaves the app running, whereas a malformed exercise makes it exit once its
    // error is closed.
    EXPECT_EQ(device.system.exits, 0);
    EXPECT_TRUE(sees("text=This exercise did not load"));
    EXPECT_FALSE(exercise() || sees("q1") || sees("markingButton"));
    screenshot("exercise-failed");

    tapAndSettle("backToMenuButton");
    EXPECT_FALSE(view<ExerciseView>());
    open("1303");
    EXPECT_EQ(mark(), "0/0/4");
    // The one row belongs to 1303; neither the unanswered 1301 nor the exercise that failed to
    // load left a score.
    EXPECT_EQ(scores().size(), 1);
}

TEST_F(ExerciseScreen, UnderTheTextLieOnlyTheCoursesGroundAndThePage)
{
    // The course's own exercise, and one written without the course style sheet.
    for (const char* kind : {"", "gap-fill"}) {
        if (*kind)
            openPlain(kind);
        else
            open("1301");
        EXPECT_THAT(groundsUnderTheText(), ElementsAre("courseGround", "page")) << kind;

        // The card colour that the gradient covers would change no pixel.
        const QImage shown = stage().grabWindow();
        view<ExerciseView>()->skin()->setProperty("color", QColor(Qt::white));
        flush();
        EXPECT_EQ(stage().grabWindow(), shown) << kind;
        // Leaving destroys the view, so the next pass starts with a new one that lacks the white
        // set above.
        tapAndSettle("backToMenuButton");
    }
}

TEST_F(ExerciseScreen, ThePageIsWhiteToItsRoundedCorners)
{
    open("1301");
    const QImage shown = stage().grabWindow();
    // Scene coordinates serve directly as pixel positions in the grabbed image, which holds at a
    // device pixel ratio of 1.
    const QRect page = item("page").mapRectToScene(item("page").boundingRect()).toRect();
    const QColor white(Qt::white);
    const auto at = [&](int x, int y) { return shown.pixelColor(x, y); };
    // From each corner of the page towards its middle: the course's ground outside the curve, then white.
    for (const auto& [corner, inwards] : {std::pair(page.topLeft(), QPoint(1, 1)),
                                          {page.topRight(), QPoint(-1, 1)},
                                          {page.bottomLeft(), QPoint(1, -1)},
                                          {page.bottomRight(), QPoint(-1, -1)}}) {
        // One pixel sideways from the corner lies off the page, so equal colours mean that the
        // page paints nothing in its corner pixel.
        const QPoint outside = corner - QPoint(inwards.x(), 0);
        EXPECT_EQ(at(corner.x(), corner.y()), at(outside.x(), outside.y()))
            << corner.x() << "," << corner.y();
        // A round corner of radius r crosses the diagonal about 0.29 r in from each side. With a
        // radius of 16 that is 4.7 pixels, so step 3 is still outside the curve and step 6 is
        // inside.
        const QPoint beyondCurve = corner + 3 * inwards;
        EXPECT_NE(at(beyondCurve.x(), beyondCurve.y()), white) << corner.x() << "," << corner.y();
        for (const int step : {6, 10}) {
            const QPoint inside = corner + step * inwards;
            EXPECT_EQ(at(inside.x(), inside.y()), white) << inside.x() << "," << inside.y();
        }
    }
    // Where the curve ends, towards the middle; the other corners hold the scroll bar's arrows.
    for (const int step : {15, 16, 17})
        EXPECT_EQ(at(page.left() + step, page.top() + step), white) << step;
    // Along the middle of each edge, white up to the edge's last pixel.
    const QPoint middle = page.center();
    // In integer rectangles right and bottom name the last pixel inside, so no correction by one
    // is needed.
    for (const QPoint& edge : {QPoint(middle.x(), page.top()), QPoint(middle.x(), page.bottom()),
                               QPoint(page.left(), middle.y()), QPoint(page.right(), middle.y())})
        EXPECT_EQ(at(edge.x(), edge.y()), white) << edge.x() << "," << edge.y();
    // The pixel just left of the page must differ, or a white ground would pass the checks above
    // too.
    EXPECT_NE(at(page.left() - 1, middle.y()), white);
}

TEST_F(ExerciseScreen, TheWindowsGroundsAreDrawnOnlyWhereNoScreenCoversThem)
{
    signIn();
    EXPECT_THAT(groundsDrawn(), ElementsAre("paper")) << "the home screen lies on the paper";
    open("1301");
    EXPECT_THAT(groundsDrawn(), IsEmpty()) << "the exercise brings its own";

    // Moved, as a slide moves it, the exercise leaves room for the paper, which is drawn in that same frame.
    QQuickItem& exercise = *view<ExerciseView>();
    // Ten pixels are enough to uncover a strip of the window, so one frame must bring the paper
    // back and the next, after the move is undone, must drop it.
    exercise.setX(exercise.x() + 10);
    drawFrame();
    EXPECT_THAT(groundsDrawn(), ElementsAre("paper"));
    exercise.setX(exercise.x() - 10);
    drawFrame();
    EXPECT_THAT(groundsDrawn(), IsEmpty());
    tapAndSettle("backToMenuButton");
    EXPECT_THAT(groundsDrawn(), ElementsAre("paper"));

    // Under the exercise they would change no pixel.
    open("1301");
    const QImage shown = stage().grabWindow();
    // Both grounds are forced on by hand; an identical picture then shows that the exercise covers
    // them completely.
    backgroundGradient().setVisible(true);
    view<tolva::TitleView>()->skin()->setProperty("color", QColor("#F6F4EF")); // the paper
    flush();
    EXPECT_EQ(stage().grabWindow(), shown);
}

TEST_F(ExerciseScreen, ABackgroundPictureKeepsAWholeAddressAndResolvesAPartialOne)
{
    // Replaces the first four letters of the address with capitals, so the scheme has to be
    // recognised whatever its case.
    const QString whole = "HTTP" + server.url("/content/tolva/media/sunrise.svg").mid(4);
    const QString secure = "https://127.0.0.1:1/course/media/cloud.svg";
    openOwn("", "<img class='background' src='" + whole +
                    "' left='10' top='20'/>"
                    "<img class='background' src='" +
                    secure +
                    "' left='10' top='200'/>"
                    "<img class='background' src='../media/roof-gardens.svg' left='300' top='20'/>"
                    "<section id='body'><p>Above the pictures</p></section>");
    QStringList sources;
    QStringList loaded;
    for (const QQuickItem* child : item("backgroundGraphics").childItems()) {
        // The cast is to a reference, so a child of another type throws and fails the test instead
        // of being skipped.
        const auto& picture = dynamic_cast<const ui::RemotePicture&>(*child);
        sources << picture.source();
        if (picture.isLoaded())
            loaded << picture.source();
    }
    // The partial address is appended to the exercise's root path as written, with its parent step
    // left in.
    const QString partial = exercise()->rootPath() + "/../media/roof-gardens.svg";
    EXPECT_THAT(sources, ElementsAre(whole, secure, partial));
    // The secure address keeps its text but is not loaded, so it is missing from this list alone.
    EXPECT_THAT(loaded, ElementsAre(whole, partial));
}

TEST_F(ExerciseScreen, AMalformedExerciseGivesItsErrorAndNoScore)
{
    // The questions element is never closed, so the file arrives but cannot be parsed.
    openOwn("<questions>", "");
    EXPECT_THAT(textOf("errorMessage").toStdString(), HasSubstr("gardens-in-the-sky.xml"));
    tapAndSettle("errorView/closeButton");
    EXPECT_EQ(device.system.exits, 1);
    EXPECT_THAT(scores(), IsEmpty());
}

TEST_F(ExerciseScreen, TheMarkingWindowKnowsWhereItsCourseStandsInTheMenu)
{
    signIn();
    // Courses are counted from zero in menu order: 1301 belongs to the first and 2302 to the
    // second.
    for (const auto& [exercise, courseIndex] : {std::pair{"1301", 0}, {"2302", 1}}) {
        open(exercise);
        mark();
        EXPECT_EQ(view<MarkingView>()->courseIndex, courseIndex) << exercise;
        tapAndSettle("tryAgainButton");
    }
}

TEST_F(ExerciseScreen, InChineseTheCourseKeepsItsColoursAndMarkingItsLastGap)
{
    device.runtime.language = "zh-CN";
    signIn();
    resize(1280, 800);
    // With a Chinese caption the course must still get its own colour, so the colour cannot depend
    // on the English name.
    menuNode("1000").setAttribute("caption", "阅读");
    open("1301");
    EXPECT_EQ(view<ExerciseView>()->backgroundColorTop(), QColor("#26A69A"));
    answerTheRoofGardens();
    EXPECT_EQ(mark(), "4/2/1");
    tapAndSettle("tryAgainButton");
    mark();
    screenshot("marking-zh");
    // Matches a text that starts with small letters followed directly by a capital, as in
    // tryAgain, which is the shape of an identifier shown in place of its wording.
    EXPECT_THAT(visibleTexts().filter(QRegularExpression("^[a-z]+[A-Z]")), IsEmpty());
}

} // namespace
} // namespace lumio
