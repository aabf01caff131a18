/*
 * Holds an exercise's document together with the model built from its script element, and tests
 * the flags of menu nodes. The model is rebuilt whenever the XML is replaced, and settings are
 * read through it.
 */
#include "framework/lumio/vo/content/Exercise.h"

#include "platform/base/Connect.h"
#include "platform/base/Numbers.h"

#include <QUuid>

namespace lumio {

namespace {

bool hasFlags(const xml::Node& node, int set, int clear)
{
    if (!node.hasAttribute("enabledFlag"))
        return static_cast<bool>(node);
    // All `set` bits must be on and all `clear` bits off. With set 2 and clear 8, flag 3 passes (3
    // & 10 = 2) and flag 11 fails (11 & 10 = 10).
    return (base::toInt(node.attribute("enabledFlag")) & (set | clear)) == set;
}

} // namespace

bool Exercise::linkExerciseInMenu(const xml::Node& node)
{
    return hasFlags(node, EF_NAVIGATE_ON, EF_DISABLED);
}

bool Exercise::showExerciseInMenu(const xml::Node& node)
{
    return hasFlags(node, EF_MENU_ON, EF_DISPLAY_OFF);
}

bool Exercise::exerciseEnabledInMenu(const xml::Node& node)
{
    return hasFlags(node, 0, EF_DISABLED);
}

Exercise::Exercise(const xml::Node& xml, std::shared_ptr<Href> href)
    : XHTML(xml, std::move(href)), m_uid(QUuid::createUuid().toString(QUuid::WithoutBraces))
{
    // The base constructor cannot reach this override, so the first model is built here.
    onXmlReplaced();
}

void Exercise::onXmlReplaced()
{
    const xml::Node script = selectOne("script#model[type='application/xml']");
    // Destroys the previous model, so pointers obtained from `model()` do not outlive a
    // replacement.
    m_model = script ? std::make_unique<Model>(*this, script) : nullptr;
}

xml::Node Exercise::getSection(const QString& id) const
{
    for (const xml::Node& section : body().elements("section")) {
        if (section.attribute("id") == id)
            return section;
    }
    return {};
}

QStringList Exercise::listSetting(const QString& name) const
{
    const std::optional<QString> value = m_model ? m_model->getSettingParam(name) : std::nullopt;
    // A setting that is present but empty gives one empty entry, not an empty list.
    return value ? value->split(',') : QStringList();
}

void Exercise::setExerciseMarked(bool marked)
{
    base::assign(this, m_isExerciseMarked, marked, &Exercise::isExerciseMarkedChanged);
}

} // namespace lumio
