/*
 * Checks that the renderer colours as many of three chillies as an exercise's difficulty says, in
 * the colour of the course, and that the skin lays them out in a row. The tests give the renderer
 * a course class and an exercise node, then read the fill colours from the skin's items. Course
 * and exercise are kept separately, so either can change while the other stays.
 */
#include "app/tolva/view/zone/ui/DifficultyRenderer.h"
#include "tests/support/StageTest.h"

namespace tolva {
namespace {

const QColor READING("#26A69A");
const QColor LISTENING("#9886EE");
const QColor GREY("#303030");

class Difficulty : public support::StageTest {
protected:
    /// An exercise with that `difficulty`; none at all for null.
    static xml::Node exercise(const char* difficulty)
    {
        const xml::Node node = xml::Node::element("exercise");
        if (difficulty)
            node.setAttribute("difficulty", difficulty);
        return node;
    }

    /// The fills of the skin's chillies, found by name, the first on the left.
    QList<QColor> fills() const
    {
        QList<QColor> colours;
        for (const char* name : {"chilli1", "chilli2", "chilli3"})
            colours.append(item(name).property("fillColour").value<QColor>());
        return colours;
    }

    DifficultyRenderer& renderer = show(new DifficultyRenderer);
};

TEST_F(Difficulty, AsManyChilliesAsTheWholeDifficultyTakeTheCourseColourAndTheRestStayGrey)
{
    renderer.setCourseClass("reading");
    // The number is cut, not rounded: 2.9 colours two. Empty, unreadable, negative and absent
    // values all count as 0.
    const std::pair<const char*, QList<QColor>> cases[] = {
        {"1", {READING, GREY, GREY}},      {"2", {READING, READING, GREY}},
        {"2.9", {READING, READING, GREY}}, {"3", {READING, READING, READING}},
        {"0", {GREY, GREY, GREY}},         {"", {GREY, GREY, GREY}},
        {"hard", {GREY, GREY, GREY}},      {"-2", {GREY, GREY, GREY}},
        {nullptr, {GREY, GREY, GREY}},
    };
    // The renderer is reused, so a case also shows that the fills of the one before are replaced:
    // 0 has to clear the three that 3 coloured.
    for (const auto& [difficulty, expected] : cases) {
        renderer.setData(exercise(difficulty));
        EXPECT_EQ(fills(), expected) << (difficulty ? difficulty : "none");
    }
    // Has to come before the next step, which does log the message.
    EXPECT_FALSE(support::wasLogged("Illegal difficulty"));

    // Values above 3 are logged and then held at 3, in the fills as well as in the rating.
    renderer.setData(exercise("4"));
    EXPECT_EQ(fills(), QList({READING, READING, READING}));
    EXPECT_TRUE(support::wasLogged("Illegal difficulty value 4"));
    EXPECT_EQ(renderer.rating(), 3);
}

TEST_F(Difficulty, WithoutAnExerciseAllThreeAreGrey)
{
    renderer.setCourseClass("reading");
    renderer.setData(exercise("3"));
    // A null node clears the rating, while the course class stays set.
    renderer.setData({});
    EXPECT_EQ(fills(), QList({GREY, GREY, GREY}));
    EXPECT_EQ(renderer.rating(), 0);

    renderer.setProperty("data", QVariant::fromValue(exercise("1")));
    EXPECT_EQ(fills(), QList({READING, GREY, GREY}));
    // An invalid variant works like a null node when the data comes in as a property.
    renderer.setProperty("data", QVariant());
    EXPECT_EQ(fills(), QList({GREY, GREY, GREY}));
}

TEST_F(Difficulty, ANewCourseRecoloursTheRatedChilliesInItsOwnColour)
{
    renderer.setCourseClass("reading");
    renderer.setData(exercise("2"));
    // The rated chillies change colour at once, with no need to set the exercise again.
    renderer.setCourseClass("listening");
    EXPECT_EQ(fills(), QList({LISTENING, LISTENING, GREY}));
    renderer.setData(exercise("1"));
    EXPECT_EQ(fills(), QList({LISTENING, GREY, GREY}));
}

TEST_F(Difficulty, TheSkinLaysTheChilliesOutSideBySideFromTheFirstWithinItsSize)
{
    renderer.setSize({100, 10});
    flush();
    const QRectF bounds(0, 0, 100, 10);
    QRectF previous;
    for (const char* name : {"chilli1", "chilli2", "chilli3"}) {
        const QQuickItem& chilli = item(name);
        // Positions are compared in the renderer's coordinates, since a chilli's own rectangle
        // says nothing of where it stands.
        const QRectF place = chilli.mapRectToItem(&renderer, chilli.boundingRect());
        EXPECT_TRUE(bounds.contains(place)) << name;
        // The first chilli has no neighbour to its left: the rectangle is still null then.
        if (!previous.isNull()) {
            EXPECT_EQ(place.top(), previous.top()) << name;
            // Strictly greater, so neighbours may neither overlap nor touch.
            EXPECT_GT(place.left(), previous.right()) << name;
        }
        previous = place;
    }
}

} // namespace
} // namespace tolva
