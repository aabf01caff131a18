/*
 * Plays the application with random taps, drags, keys, waits, turns of the tablet, sign-outs and
 * network losses. The test body picks seed, platform and language, launches, and then calls act()
 * in a loop; each call starts the application again, signs in or rolls for one action. Every
 * random choice comes from one seeded generator. Flaws found on the screen along the way collect
 * in a set that must be empty at the end, while loseNetwork() checks at once that finished scores
 * reached the server.
 */
#include "framework/common/CommonNotifications.h"
#include "framework/common/model/LoginProxy.h"
#include "framework/common/model/ProgressProxy.h"
#include "framework/lumio/LXNotifications.h"
#include "framework/textLayout/components/XHTMLRichText.h"
#include "tests/journeys/faults/ScreenAudit.h"
#include "tests/support/AppTest.h"

namespace {

/// Five learners make 10,000 actions between them. BANDWISE_SEED and BANDWISE_ACTIONS change the first's.
constexpr int LEARNERS = 5;
constexpr int ACTIONS_EACH = 2000;

class RandomLearner : public support::AppTest, public testing::WithParamInterface<int> {
protected:
    // An application that has exited or reached its ending is started again first, and that uses
    // up the action. On an uncovered login screen half of the calls go straight to signing in, so
    // that the run spends its actions on the screens behind it.
    void act()
    {
        if (!isRunning())
            return restart();
        if (appState() == u"login" && !sees("modalCover") && chance(50))
            return trySigningIn();

        // The limits add up, so a branch's weight is the distance from the limit before it: 560 in
        // 1000 for a control, 130 for a point, 100 for a drag, and 4 for a lost network, which is
        // about 8 in 2000 actions at most. A new action has to take its share from another.
        const int roll = m_dice.bounded(1000);
        if (roll < 560)
            tapControl();
        else if (roll < 690)
            tapAt(anyPoint());
        else if (roll < 790)
            dragSomething();
        else if (roll < 870)
            useKeyboard();
        else if (roll < 975)
            advance(pick(QList<device::Milliseconds>{20ms, 160ms, 400ms, 1100ms, 4s}));
        else if (roll < 987)
            advance(70s);
        else if (roll < 992)
            turnTablet();
        else if (roll < 996)
            send(common::CommonNotifications::LOGOUT);
        else
            loseNetwork();

        // Otherwise the next action follows with no pause, and can land in the middle of a
        // transition.
        if (chance(60))
            advance(330ms);
    }

    // One more or one fewer draw shifts all the choices after it, and a known seed then plays a
    // different run.
    QRandomGenerator m_dice;

private:
    bool chance(int percent) { return m_dice.bounded(100) < percent; }
    // The list must not be empty; callers whose list may be empty check that first.
    template <class Element>
    Element pick(const QList<Element>& choices)
    {
        return choices[m_dice.bounded(choices.size())];
    }

    bool isRunning() const { return device.system.exits == 0 && appState() != u"ending"; }
    void restart()
    {
        // Left above zero, the count would make isRunning() say no for good, and each action would
        // be another restart.
        device.system.exits = 0;
        device.store.objects.clear();
        launch();
    }
    void trySigningIn()
    {
        if (sees("loginKeyInput") && sees("loginButton"))
            submitSignIn(chance(50) ? MEI : NEWCOMER, PASSWORD);
        else
            tapControl();
    }

    QPointF anyPoint()
    {
        const auto texts = views<textLayout::XHTMLRichText>();
        const QQuickItem* area = !texts.isEmpty() && chance(80) ? pick(texts) : &stage().root();
        // Part of a long text may lie outside the window, so the point is drawn from the part
        // inside it. With no such part the rectangle is null and the point is the window's corner.
        const QRectF bounds = area->mapRectToScene(area->boundingRect()) & QRectF({}, stage().size());
        return onPixel(bounds.topLeft() +
                       QPointF(m_dice.bounded(bounds.width()), m_dice.bounded(bounds.height())));
    }
    /// The pixel that a finger touches at `point`: events go in whole pixels, and rounding could put one just
    /// past the window's right or bottom edge.
    static QPointF onPixel(QPointF point) { return {std::floor(point.x()), std::floor(point.y())}; }
    QPointF anyControl()
    {
        QList<QPointF> spots;
        for (const QQuickItem* item : visibleItems(stage().root())) {
            // Controls listed before the cover are dropped and those after it stay, which relies
            // on the order of visibleItems().
            if (item->objectName() == u"modalCover")
                spots.clear();
            const QPointF centre = onPixel(centreOf(*item));
            if (!support::isControl(*item) || !QRect({}, stage().size()).contains(centre.toPoint()))
                continue;
            // The bars are always there, and lead away from what has yet to be tried.
            const qreal y = stage().root().mapFromScene(centreOf(*item)).y();
            // A control is drawn as often as it is listed: with one on a bar and one elsewhere
            // there are six entries, and the bar's has one chance in six. The 64 is in the root's
            // own units, hence the mapping back from the scene.
            const bool isOnBar = y < 64 || y > stage().root().height() - 64;
            spots.append(QList<QPointF>(isOnBar ? 1 : 5, centre));
        }
        return spots.isEmpty() ? anyPoint() : pick(spots);
    }

    void tapControl()
    {
        pointer = chance(70) ? Pointer::Touch : Pointer::Mouse;
        tapAt(anyControl());
    }
    void dragSomething()
    {
        const QPointF from = chance(50) ? anyControl() : anyPoint();
        const QPointF to = chance(50) ? anyControl() : anyPoint();
        press(from);
        // The pointer passes through points on the way, as a real drag does: from x 100 to 300 it
        // moves to 120, 200 and 300 before the release.
        for (const qreal share : {0.1, 0.5, 1.0})
            moveTo(from + (to - from) * share);
        release(to);
    }
    void useKeyboard()
    {
        if (chance(40))
            return type(pick(QStringList{"water", "7", "<b>&", "中文", " ", "-1"}));
        key(pick(QList<Qt::Key>{Qt::Key_Return, Qt::Key_Tab, Qt::Key_Escape, Qt::Key_Back, Qt::Key_Backspace,
                                Qt::Key_Left, Qt::Key_Down}));
    }
    void turnTablet()
    {
        const QSize size = pick(QList<QSize>{{1024, 768}, {1280, 800}, {1024, 768}});
        resize(size.width(), size.height());
    }
    /// The learner goes on while the network is gone. Marking then, they find the score kept for them once
    /// they have signed in again.
    void loseNetwork()
    {
        const auto& login = proxy<common::LoginProxy>();
        // Decided while the server still runs. The email is copied, since the user may have
        // changed by the time it is compared.
        const bool marks = sees("markingButton") && !sees("modalCover") && login.isSignedIn();
        const QString learner = marks ? login.user()->email : QString();
        const auto held = [&] {
            const auto& database = server.backend().database;
            const auto id = server.learner(learner).id;
            return database.scores(id, "52").size() + database.scores(id, "53").size();
        };
        // Both counts are taken before the server stops, so that the differences below belong to
        // this outage alone.
        const std::size_t heldBefore = marks ? held() : 0;
        const qsizetype finishedBefore = sent(lumio::LXNotifications::SCORE_WRITE).size();

        server.stop();
        if (marks)
            tap("markingButton");
        else
            tapControl();
        advance(31s);
        server.start();
        advance(5s);
        if (!marks)
            return;

        const auto finished =
            static_cast<std::size_t>(sent(lumio::LXNotifications::SCORE_WRITE).size() - finishedBefore);
        if (appState() == u"login" && sees("loginKeyInput") && !sees("modalCover")) {
            submitSignIn(learner, PASSWORD);
            advance(1s);
        }
        // Compared only when the same learner is back at the title. With 3 scores held before and
        // 1 finished, 4 must be held now: 3 means one was lost, 5 that one was written twice.
        if (appState() == u"title" && login.isSignedIn() && login.user()->email == learner) {
            EXPECT_EQ(held() - heldBefore, finished) << "each finished score is held exactly once; kept "
                                                     << proxy<common::ProgressProxy>().keptCount();
        }
    }
};

} // namespace

TEST_P(RandomLearner, NeverBreaksTheApplication)
{
    // The variables count for the first learner only; otherwise a given seed would make all of
    // them play the same run.
    const auto setting = [](const char* name, int usual) {
        return GetParam() == 1 && qEnvironmentVariableIsSet(name) ? qEnvironmentVariableIntValue(name)
                                                                  : usual;
    };
    const int seed = setting("BANDWISE_SEED", GetParam());
    SCOPED_TRACE("BANDWISE_SEED=" + std::to_string(seed));
    std::cout << "Seed " << seed << std::endl;

    // A picture that is asked for while the network is down cannot be shown, and Qt complains when such a
    // request is then cancelled as well.
    support::allowWarning("QNetworkReplyImplPrivate::error");
    support::allowWarning("Connection refused");
    // When the network goes, Qt's sockets may still write once to a connection that has just closed.
    support::allowWarning("QNativeSocketEngine::write() was called on an uninitialized socket device");
    m_dice.seed(seed);
    // Seeds 1 to 5 give Android for the odd ones and iOS for the even ones, and Chinese only for
    // 3. Chinese on iOS first comes with seed 6.
    device.runtime.version = seed % 2 ? "AND 13,0,0,0" : "IOS 16,0,0,0";
    device.runtime.language = seed % 3 ? "en" : "zh-CN";
    launch();

    QSet<QString> flaws;
    for (int action = setting("BANDWISE_ACTIONS", ACTIONS_EACH); action > 0; --action) {
        act();
        // The screen is examined after every fourth action, 500 times in 2000.
        if (action % 4 == 0) {
            for (const QString& flaw : support::flawsOnScreen(*this, stage().root()))
                flaws.insert(flaw);
        }
    }
    EXPECT_EQ(flaws.values().join('\n').toStdString(), "");
    // Guards against a run that got stuck early and so had little to find. A very small
    // BANDWISE_ACTIONS can fail here by itself.
    EXPECT_FALSE(server.calls("writeScore").empty()) << "the learner never got as far as a score";
}

INSTANTIATE_TEST_SUITE_P(, RandomLearner, testing::Range(1, LEARNERS + 1));
