/*
 * Sets up the state that the operations share and fills an empty database from the account's XML.
 * For each learner listed there it adds a row and then invents scores for the courses that the
 * learner's histories name. The scores are computed from the item's position, the learner's id and
 * the clock, without random numbers, so the same input gives the same results. A database that
 * already has learners is left alone.
 */
#include "devserver/Backend.h"

#include "devserver/Password.h"

namespace devserver {

namespace {

constexpr int DISABLED_FLAG = 8;
/// How sample scores scatter around a learner's average.
constexpr int SCATTER[] = {-12, 4, -5, 10, -2, 5};

/// Only these are marked; other items are just opened.
bool isMarked(const xml::Node& item)
{
    // The enclosing element decides, not the item itself.
    return item.parent().attribute("class") == "practice-zone";
}

/// A history is made up from the menu, so that it never names an item that is not there.
void addHistory(Backend& backend, qint64 learnerID, const QString& productCode, const xml::Node& course,
                const xml::Node& history)
{
    // Disabled items go first, so that `share` counts only what can be opened. Marked items then
    // move to the front in menu order, so a small share drops unmarked ones first: 60 percent of 5
    // items keeps the first 3.
    xml::NodeList items = course.descendants("exercise");
    std::erase_if(
        items, [](const xml::Node& item) { return item.attribute("enabledFlag").toInt() & DISABLED_FLAG; });
    std::ranges::stable_partition(items, isMarked);
    items.resize(items.size() * std::clamp(history.attribute("share").toInt(), 0, 100) / 100);

    // Items lie two days apart, oldest first: three items fall 6, 4 and 2 days ago.
    int daysAgo = 2 * static_cast<int>(items.size());
    for (const xml::Node& item : items) {
        // For learner 1 and an item 6 days ago the index is (3 + 1) % 6 = 4, so the scatter is -2.
        // An average of 70 gives 68, and a marked item lasts 420 - 26 + 54 = 448.
        const int scatter = SCATTER[(daysAgo / 2 + learnerID) % std::size(SCATTER)];
        const int percent = std::clamp(history.attribute("average").toInt() + scatter, 0, 100);
        const int duration = (isMarked(item) ? 420 : 240) + 13 * scatter + 9 * daysAgo;
        const QDateTime time = backend.options.clock().addDays(-daysAgo).addSecs(-7 * duration);
        backend.database.addScore({learnerID, productCode, course.attribute("id"), item.attribute("id"),
                                   isMarked(item) ? percent : -1, duration, time.toString(TIME_FORMAT)});
        daysAgo -= 2;
    }
}

// The birthday field carries the exam date, at 9:00, and stays empty without `examInDays`. An
// empty password is stored as an empty hash, not as the hash of an empty string.
qint64 addLearner(Backend& backend, const xml::Node& learner)
{
    const QDateTime now = backend.options.clock();
    const QDateTime exam(now.date().addDays(learner.attribute("examInDays").toInt()), QTime(9, 0));
    const QString password = learner.attribute("password");
    return backend.database.addLearner({
        .name = learner.attribute("name"),
        .studentID = learner.attribute("studentID"),
        .email = learner.attribute("email"),
        .passwordHash =
            password.isEmpty() ? QString() : hashPassword(password, backend.options.passwordIterations),
        .country = learner.attribute("country"),
        .birthday = learner.hasAttribute("examInDays") ? exam.toString(TIME_FORMAT) : QString(),
        .registrationDate =
            now.addDays(-learner.attribute("registeredDaysAgo").toInt()).toString(TIME_FORMAT),
    });
}

// Menus are read once, before the learners. A history applies to each course of its class, under
// whichever title it appears.
void addLearners(Backend& backend)
{
    std::vector<std::pair<QString, xml::Node>> courses;
    for (const xml::Node& title : backend.account.elements("title")) {
        const QString menu = "/content/" + title.attribute("contentLocation") + '/' + title.attribute("menu");
        for (const xml::Node& course : backend.site.document(menu).descendants("course"))
            courses.emplace_back(title.attribute("productCode"), course);
    }

    for (const xml::Node& learner : backend.account.elements("learner")) {
        const qint64 id = addLearner(backend, learner);
        for (const xml::Node& history : learner.elements("history")) {
            for (const auto& [productCode, course] : courses) {
                if (course.attribute("class") == history.attribute("course"))
                    addHistory(backend, id, productCode, course, history);
            }
        }
    }
}

} // namespace

// Members are built in the order of their declaration: the site needs the options, and the account
// needs the site.
Backend::Backend(Options given)
    : options(std::move(given)), site(options.contentFolder), account(site.accounts()),
      database(options.dataFolder)
{
    // One transaction means that a failure halfway leaves no learners, so the next start fills the
    // database again.
    if (!database.hasLearners())
        database.inTransaction([this] { addLearners(*this); });
}

// The null node for an unknown code is what heldProductCodes() filters by.
xml::Node Backend::title(const QString& productCode) const
{
    for (const xml::Node& title : account.elements("title")) {
        if (title.attribute("productCode") == productCode)
            return title;
    }
    return {};
}

} // namespace devserver
