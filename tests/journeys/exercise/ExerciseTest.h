#pragma once

#include "platform/xml/Node.h"
#include "tests/support/AppTest.h"

namespace lumio {

class Exercise;

/// A learner in the exercises of the sample course. Nodes of the running exercise are named by their ids.
class ExerciseTest : public support::AppTest {
protected:
    /// Signs in if need be, and opens the menu item with that id from its zone.
    void open(const QString& itemId, const QString& attribute = {});
    /// Opens an exercise of the test's own, under the sample's style sheet and then `styles`, in place of
    /// item 1301.
    void openOwn(const QString& model, const QString& sections, const QString& styles = {});
    /// Opens one of the exercises in plain/, which an author wrote without the course style sheet, in place
    /// of item 1301.
    void openPlain(const QString& name);

    static std::shared_ptr<Exercise> exercise();
    xml::Node menuNode(const QString& id) const;
    QString selectedId() const;

    /// Where a node's text lies in the window, and its middle.
    QRectF boundsOf(const QString& id) const;
    QPointF pointOf(const QString& id) const { return boundsOf(id).center(); }
    /// A point on the first letters of a node's text, which is on the node even where it wraps.
    QPointF startOf(const QString& id) const;
    /// Scrolls the section that holds the node until the node is in view, as the learner would.
    void reveal(const QString& id);
    void tapNode(const QString& id) { tapAt(pointOf(id)); }
    void dragNode(const QString& from, const QString& to) { drag(pointOf(from), pointOf(to)); }
    void enter(const QString& gap, const QString& text);
    void choose(const QString& dropDown, const QString& option);
    void tapAndSettle(const QString& path);

    static bool hasClass(const QString& id, const QString& className);
    /// "correct" or "incorrect" for the icon beside a node; empty when there is none.
    QString iconAt(const QString& id) const;
    /// What a gap or drop-down shows.
    QString shownIn(const QString& id) const { return visibleTexts(id).value(0).trimmed(); }
    /// The text of the topmost feedback, hint or bubble; empty when none is shown.
    QString noteText() const;

    /// Taps Marking, and gives the window's "correct/wrong/missed".
    QString mark();
    /// "UID correct/incorrect/missed" for each score that has reached the server.
    QStringList scores() const;
};

} // namespace lumio
