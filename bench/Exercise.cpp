#include "bench/Passage.h"
#include "framework/lumio/LXNotifications.h"
#include "framework/lumio/model/LumioProxy.h"
#include "framework/lumio/vo/Href.h"
#include "framework/textLayout/components/GapField.h"
#include "framework/textLayout/css/StyleSheetCache.h"
#include "framework/textLayout/vo/XHTML.h"
#include "tests/support/AppTest.h"

#include <QDeadlineTimer>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTest>
#include <QThread>

#include <atomic>

namespace {

constexpr int WORDS = 2000;
constexpr int GAPS = 40;
/// The tablet that the application plays by default.
constexpr QSize WINDOW_SIZE{1280, 800};

/// A frame that the window asks the platform for and draws when asked, as every frame on a learner's
/// screen is. One drawn unasked would leave the request behind, and the frame that answers it would
/// fall into the timed action: a frame of the screen before it, billed to it.
void showFrame(QQuickWindow& window)
{
    std::atomic<int> shown = 0;
    const auto counting = QObject::connect(
        &window, &QQuickWindow::frameSwapped, &window, [&] { ++shown; }, Qt::DirectConnection);
    window.update();
    const bool isShown = support::waitUntil([&] { return shown > 0; });
    QObject::disconnect(counting);
    if (!isShown)
        throw base::Error("The window drew no frame");
}

/// Until all the work that `action` causes is done and has been drawn. The screen first shows what it
/// holds, off the clock: the frames that this harness draws to settle the window are never shown, and
/// Mesa's software rasteriser keeps their drawing until a frame is shown, which would bill it to the one
/// that is timed. A learner's screen has shown every frame drawn before the tap.
///
/// The frame is drawn on the window's own render thread when the application's render loop has one, so the
/// clock stops once that thread has handed the frame to the display.
double timeToFrame(QQuickWindow& window, const std::function<void()>& action)
{
    showFrame(window);
    std::atomic<bool> shown = false;
    const auto watching = QObject::connect(
        &window, &QQuickWindow::frameSwapped, &window, [&] { shown = true; }, Qt::DirectConnection);
    const QDeadlineTimer deadline(10s);
    const double time = bench::timed([&] {
        action();
        support::processEvents();
        QEvent frame(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(&window, &frame);
        while (!shown && !deadline.hasExpired())
            QThread::yieldCurrentThread();
    });
    QObject::disconnect(watching);
    if (!shown)
        throw base::Error("The frame was never drawn");
    return time;
}

/// What a frame costs on this machine when next to nothing changes in a window of the exercise screen's size
/// and words: the passage as one plain text, scrolled as the exercise's is, and a square that changes colour.
/// Nothing of the application is in it.
class FrameProbe {
public:
    FrameProbe()
    {
        m_engine.setInitialProperties({{"words", bench::Passage(WORDS).paragraphs.join("\n\n")}});
        m_engine.loadData(QString(R"(
            import QtQuick
            Window {
                required property string words
                property bool changed: false
                width: %1; height: %2; visible: true
                Flickable {
                    anchors.fill: parent; anchors.margins: 40; clip: true
                    contentHeight: passage.height
                    Text {
                        id: passage
                        width: parent.width; wrapMode: Text.Wrap; textFormat: Text.PlainText; text: words
                    }
                }
                Rectangle { x: 8; y: 8; width: 20; height: 20; color: changed ? "green" : "white" }
            })")
                              .arg(WINDOW_SIZE.width())
                              .arg(WINDOW_SIZE.height())
                              .toUtf8());
        m_window = qobject_cast<QQuickWindow*>(m_engine.rootObjects().value(0));
        if (!m_window)
            throw base::Error("The probe window was not made");
    }

    double frame()
    {
        return timeToFrame(
            *m_window, [this] { m_window->setProperty("changed", !m_window->property("changed").toBool()); });
    }

private:
    QQmlApplicationEngine m_engine;
    QQuickWindow* m_window = nullptr;
};

/// The passage with a gap for each of its spans, under one answer to tap.
QByteArray longExercise()
{
    QString markup = bench::Passage(WORDS).markup;
    QString questions =
        "<MultipleChoiceQuestion><answer source='yes' correct='true'/></MultipleChoiceQuestion>";
    for (int gap = 0; gap < GAPS; ++gap) {
        markup.replace(QRegularExpression(QString("<span class='style%1'>[^<]*</span>").arg(gap)),
                       QString("<input id='gap%1' class='style%1'/>").arg(gap));
        questions +=
            QString(
                "<GapFillQuestion source='gap%1'><answer value='answer' correct='true'/></GapFillQuestion>")
                .arg(gap);
    }
    markup.replace("</head>", "<script id='model' type='application/xml'><questions>" + questions +
                                  "</questions></script></head>");
    markup.replace("<section id='body'>", "<section id='body'><p><span id='yes'>The right answer</span></p>");
    return markup.toUtf8();
}

/// Stays on the exercise screen, and moves between an empty page and the long exercise. Neither file goes
/// over the network.
class Learner : support::RunningApp {
public:
    explicit Learner(QSGRendererInterface::GraphicsApi renderer)
    {
        device.runtime.windowSize = WINDOW_SIZE;
        signIn();
        if (stage().rendererInterface()->graphicsApi() != renderer)
            throw base::Error("The window does not draw with the renderer that the figure is for");
        serve(EMPTY_ITEM, "<html><body/></html>");
    }

    /// Each time as an exercise that was never opened before: the style text of its own is new to the
    /// application, which keeps the sheets that it parsed last.
    double open()
    {
        const QByteArray once = "<style>/* " + QByteArray::number(++m_opens) + " */";
        serve(LONG_ITEM, QByteArray(m_exercise).replace("<style>", once));
        select(EMPTY_ITEM);
        settle();
        const int parsed = stage().shared<textLayout::StyleSheetCache>().parseCount();
        const double time = timeToFrame(stage(), [this] { select(LONG_ITEM); });
        if (views<textLayout::GapField>().size() != GAPS)
            throw base::Error("The exercise did not open");
        if (stage().shared<textLayout::StyleSheetCache>().parseCount() == parsed)
            throw base::Error("The exercise's style text was not parsed, as at its first opening");
        return time;
    }

    double answer()
    {
        open();
        settle();
        const QPoint point = item("bodyRichText").mapToScene({20, 12}).toPoint();
        const double time =
            timeToFrame(stage(), [&] { QTest::mouseClick(&stage(), Qt::LeftButton, {}, point); });
        if (!sees("correctIcon"))
            throw base::Error("The answer was not ticked");
        return time;
    }

private:
    static constexpr char LONG_ITEM[] = "1301";
    static constexpr char EMPTY_ITEM[] = "1302";
    const QByteArray m_exercise = longExercise();
    int m_opens = 0;

    xml::Node menuItem(const QString& id) const
    {
        return proxy<lumio::LumioProxy>().menuXHTML()->getElementById(id);
    }
    void select(const QString& id)
    {
        facade().sendNotification({lumio::LXNotifications::SELECTED_NODE_CHANGE, menuItem(id)});
    }
    void serve(const QString& id, const QByteArray& file)
    {
        device.network.serve(
            proxy<lumio::LumioProxy>().createRelativeHref({}, menuItem(id).attribute("href"))->url(), file);
    }
};

using Renderer = bench::Figure::Renderer;

/// The opening is over laying the same words out as bare text, which it cannot move, and the answer over a
/// frame of the probe, which draws those words too.
using Api = QSGRendererInterface::GraphicsApi;

bench::Figure::Measure opening(Api renderer)
{
    return [renderer] {
        Learner learner(renderer);
        return bench::medianRatio([&] { return learner.open(); }, bench::bareLayout(WORDS), 31);
    };
}

bench::Figure::Measure answering(Api renderer)
{
    return [renderer] {
        Learner learner(renderer);
        FrameProbe probe;
        return bench::medianRatio([&] { return learner.answer(); }, [&] { return probe.frame(); }, 31);
    };
}

const bench::Figure openingOnScreen("exercise-open", 3.4, opening(Api::OpenGL), Renderer::OpenGL);
const bench::Figure answeringOnScreen("answer", 1.3, answering(Api::OpenGL), Renderer::OpenGL);
const bench::Figure openingInSoftware("exercise-open-software", bench::NO_TARGET, opening(Api::Software),
                                      Renderer::Software);
const bench::Figure answeringInSoftware("answer-software", bench::NO_TARGET, answering(Api::Software),
                                        Renderer::Software);

} // namespace
