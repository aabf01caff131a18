#pragma once

#include <QFont>
#include <QJsonArray>
#include <QList>

#include <future>

class QQuickItem;

namespace device {
class LocalStore;
}

namespace ui {

/// Registers the fonts that travel inside the application and makes Roboto, with Chinese glyphs behind it,
/// the default. Repeated calls do nothing.
void loadEmbeddedFonts();

/// Begins the part of `loadEmbeddedFonts` that reads the fonts, on a thread of its own, so that the window
/// can be made meanwhile; `loadEmbeddedFonts` then waits for it. Needs the application object.
std::future<void> readEmbeddedFonts();

/// The fonts that the first screens of a start lay their texts out in, as the start before this one noted
/// them. Each thread that lays out or draws text loads a font of its own at its first use there, with a match
/// of the system's font configuration and a read of the face: a start readies the last start's fonts where
/// those threads would otherwise wait, the main one while the graphics driver starts and the one that draws
/// once the window has drawn its first frame.
class StartFonts {
public:
    /// What the last start kept; entries that do not describe a font are left out.
    explicit StartFonts(device::LocalStore& store);

    const QList<QFont>& remembered() const { return m_remembered; }
    /// Loads each of `fonts` on the calling thread.
    static void ready(const QList<QFont>& fonts);

    /// Adds the fonts of `tree` and of every item in it that has one, each once, up to a limit.
    void note(const QQuickItem& tree);
    /// Keeps what has been noted for the next start, where it differs from what is kept.
    void keep();

private:
    device::LocalStore& m_store;
    QJsonArray m_kept;
    QList<QFont> m_remembered;
    QList<QFont> m_noted;
    /// Fonts are only ever added to what is noted.
    qsizetype m_notedWhenKept = -1;
};

} // namespace ui
