/*
 * Holds the loaded menu document and the place selected in it, and answers questions about that
 * place by searching the menu's XML. The selected exercise, unit and course are found by climbing
 * from one stored node, so they cannot disagree with each other. Groups, neighbours and UIDs are
 * worked out from the same tree. Beside this it keeps the running exercise and a list of names
 * with unsaved changes.
 */
#include "framework/lumio/model/LumioProxy.h"

#include "framework/common/model/CopyProxy.h"
#include "framework/lumio/vo/Href.h"
#include "framework/lumio/vo/content/Exercise.h"
#include "framework/util/XmlUtils.h"
#include "platform/base/Logger.h"

namespace lumio {

using util::XmlUtils::searchUpForNode;

namespace {

const auto logger = base::Logger::of<LumioProxy>();

xml::NodeList having(xml::NodeList nodes, const char* attribute, const QString& value)
{
    std::erase_if(nodes, [&](const xml::Node& node) { return node.attribute(attribute) != value; });
    return nodes;
}

} // namespace

xml::Node LumioProxy::menuOf(const xml::Node& document)
{
    // A script counts only with the right id, the right type and a menu inside; the first that has
    // all three is taken.
    for (const xml::Node& script : having(document.child("head").elements("script"), "id", "model")) {
        if (const xml::Node menu = script.child("menu");
            menu && script.attribute("type") == u"application/xml")
            return menu;
    }
    return {};
}

void LumioProxy::setMenuXHTML(std::shared_ptr<textLayout::XHTML> document)
{
    if (document == m_menuXHTML)
        return;
    // Another document with the same href may replace the held one, and null lets it go.
    if (document && m_menuXHTML && document->href() != m_menuXHTML->href())
        throw base::Error("Lumio does not support multiple menu.xml files in a single execution");
    logger.debug("Set menuXHTML in LumioProxy");
    m_menuXHTML = std::move(document);
}

xml::Node LumioProxy::menu() const
{
    return m_menuXHTML ? menuOf(m_menuXHTML->xml()) : xml::Node();
}

void LumioProxy::setCurrentExercise(std::shared_ptr<Exercise> exercise)
{
    // Even the running exercise itself cannot be set again; a caller that changes exercises has to
    // set null in between.
    if (exercise && m_currentExercise)
        throw base::Error("Lumio does not currently support running multiple exercises at the same time");
    m_currentExercise = std::move(exercise);
}

void LumioProxy::setSelectedNode(const xml::Node& node, const QString& attribute)
{
    m_selectedNode = node;
    m_selectedAttribute = attribute;
    // Sent after both members are stored, so that a slot sees a node and attribute that belong
    // together.
    emit selectedNodeChanged();
}

xml::Node LumioProxy::selectedExerciseNode() const
{
    return searchUpForNode(m_selectedNode, "exercise");
}

xml::Node LumioProxy::selectedUnitNode() const
{
    return searchUpForNode(m_selectedNode, "unit");
}

xml::Node LumioProxy::selectedCourseNode() const
{
    return searchUpForNode(m_selectedNode, "course");
}

xml::Node LumioProxy::selectedGroupNode() const
{
    const xml::Node exercise = selectedExerciseNode();
    if (!exercise.hasAttribute("group"))
        return {};
    const xml::NodeList groups =
        having(selectedCourseNode().child("groups").elements("group"), "id", exercise.attribute("group"));
    // An id that occurs twice is ambiguous and gives no group, just as an unknown one does.
    return groups.size() == 1 ? groups.front() : xml::Node();
}

xml::Node LumioProxy::getExerciseNodeWithOffset(int offset) const
{
    const xml::Node selected = selectedExerciseNode();
    const xml::NodeList siblings = selected.parent().elements("exercise");
    const qsizetype position = std::ranges::find(siblings, selected) - siblings.begin();

    // The walk starts at the offset and goes on one by one in its direction, past exercises of
    // other groups. With groups a, b, a, the first selected and an offset of 1, it passes index 1
    // and stops at index 2. The first match decides: if it may not be opened, the result is null
    // and not an exercise further on.
    for (qsizetype i = position + offset; i >= 0 && i < std::ssize(siblings); i += offset < 0 ? -1 : 1) {
        if (siblings[i].attribute("group") == selected.attribute("group"))
            return Exercise::linkExerciseInMenu(siblings[i]) ? siblings[i] : xml::Node();
    }
    return {};
}

std::shared_ptr<Href> LumioProxy::createRelativeHref(const QString& type, const QString& filename,
                                                     bool serverSide) const
{
    if (!m_menuXHTML)
        throw base::Error("Attempted to create a relative href with no menu.xml");
    return m_menuXHTML->href()->createRelativeHref(type, filename, serverSide);
}

QString LumioProxy::getExerciseUID(const std::shared_ptr<Href>& href) const
{
    if (!href) {
        logger.error("Attempt to get exercise UID from an empty href");
        return {};
    }

    const xml::NodeList matches = having(menu().descendants("exercise"), "href", href->filename);
    if (matches.size() > 1)
        throw base::Error("Found multiple Exercise nodes in the menu xml matching " + href->toString());
    if (matches.empty())
        throw base::Error("Unable to find any Exercise nodes in the menu xml matching " + href->toString());

    return uidOf(matches.front());
}

QString LumioProxy::uidOf(const xml::Node& exercise)
{
    const xml::Node unit = searchUpForNode(exercise, "unit");
    QStringList ids;
    // The ids are read by position, with the course directly above the unit and the menu directly
    // above the course. Ids m1, c2, u3 and e4 give "m1.c2.u3.e4".
    for (const xml::Node& node : {unit.parent().parent(), unit.parent(), unit, exercise})
        ids.append(node.attribute("id"));
    return ids.join('.');
}

void LumioProxy::setDirty(const QString& name)
{
    logger.info("Set dirty: {0}", name);
    // A name is kept once, in the place where it was first added, so a single setClean is enough
    // however often it was set.
    if (!m_dirtyNames.contains(name))
        m_dirtyNames.append(name);
}

std::optional<QString> LumioProxy::getDirtyMessage() const
{
    if (!isDirty())
        return std::nullopt;
    // Only the name that has been unsaved longest is reported. A name "notes" looks up the text
    // "notesDirty".
    return proxy<common::CopyProxy>().getCopyForId(m_dirtyNames.first() + "Dirty");
}

void LumioProxy::reset()
{
    // The members are cleared directly, past the checks of the setters, so a menu with another
    // href can be set afterwards.
    m_menuXHTML.reset();
    m_currentExercise.reset();
    m_selectedNode = {};
    m_selectedAttribute.clear();
    m_dirtyNames.clear();
}

} // namespace lumio
