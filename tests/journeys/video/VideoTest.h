#pragma once

#include "tests/support/AppTest.h"

namespace controls {

/// A learner among the sample's videos, on the Android tablet unless the test chooses another platform.
class VideoTest : public support::AppTest {
protected:
    static constexpr char FIRST_ADVICE[] = "videoList/text=Make your hour count";
    static constexpr char SECOND_ADVICE[] = "videoList/text=False, or not given?";

    void useDesktop() { editConfig("tablet|Android", "browser"); }
    void useIPad() { device.runtime.version = "IOS 16,0,0,0"; }

    void tapAndSettle(const QString& path)
    {
        tap(path);
        settle();
    }

    /// Taps, and waits for the stream list and the frame on which a web view gets its page.
    void choose(const QString& path)
    {
        tap(path);
        advance(device::Scheduler::FRAME);
    }

    void openZone(const QString& navigator, const QString& courseClass = "reading")
    {
        signIn();
        tapAndSettle(courseClass + "CourseButton");
        tapAndSettle(navigator + "ZoneViewNavigatorTab");
    }

    void openCandidates()
    {
        signIn();
        tapAndSettle("candidatesViewNavigatorTab");
    }

    /// Opens the sample's exercise that has a video, or `document` in its place.
    void openVideoExercise(const QByteArray& document = {})
    {
        if (!document.isEmpty())
            server.serve("library-welcome.xml", document);
        openZone("practice", "listening");
        tapAndSettle("text=Forms and numbers");
        tapAndSettle("text=Welcome to the library");
    }

    /// "UID seconds" for each score that has reached the server.
    QStringList scores() const
    {
        QStringList written;
        for (const devserver::Call& call : server.calls("writeScore")) {
            const amf::Value& mark = call.argument(3);
            written.append(mark["UID"].toString() + ' ' + QString::number(mark["duration"].toInt()));
        }
        return written;
    }

    /// The file that the media player is playing; empty while it is silent.
    QString playing() const
    {
        const auto& player = device.screen.player;
        return player && player->isPlaying() ? player->url.fileName() : QString();
    }

    /// What the web view shows; empty while it cannot be seen.
    std::string shownPage() const
    {
        const auto& page = device.screen.webView;
        return page && page->isShown() ? page->content.toStdString() : std::string();
    }
};

} // namespace controls
