#include "framework/common/model/CopyProxy.h"

#include "framework/common/CommonNotifications.h"
#include "framework/common/model/ConfigProxy.h"
#include "framework/util/StringUtils.h"
#include "platform/xml/Parser.h"

namespace common {

namespace {

constexpr char GET_COPY[] = "getCopy";

unsigned leadingInteger(const QString& text)
{
    return static_cast<unsigned>(std::strtoll(qPrintable(text), nullptr, 10));
}

} // namespace

void CopyProxy::getCopy()
{
    const auto& config = proxy<ConfigProxy>();
    call(GET_COPY, {getDefaultLanguageCode(), config.getProductCode(), config.getConfig().loginOption,
                    config.getDbHost()});
}

void CopyProxy::parseCopy(const QString& document)
{
    QHash<QString, Literals> languages;
    for (const xml::Node& language : xml::parse(document, xml::WhiteSpace::Preserve).elements("language")) {
        Literals literals;
        for (const xml::Node& group : language.elements("group")) {
            for (const xml::Node& literal : group.elements("lit")) {
                const QString text =
                    literal.elements().empty() ? xml::trim(literal.text()) : literal.toXmlString();
                literals.insert(literal.attribute("name"), {text, leadingInteger(literal.attribute("code"))});
            }
        }
        languages.insert(language.attribute("code"), literals);
    }
    m_languages = std::move(languages);
}

const CopyProxy::Literal* CopyProxy::findLiteral(const QString& id) const
{
    if (!m_languages)
        throw base::Error("Copy literals have not been loaded yet");
    for (const QString& code : {m_languageCode, getDefaultLanguageCode()}) {
        if (const auto language = m_languages->constFind(code); language != m_languages->cend()) {
            if (const auto literal = language->constFind(id); literal != language->cend())
                return &*literal;
        }
    }
    return nullptr;
}

CopyProxy::Literal CopyProxy::getLiteral(const QString& id) const
{
    const Literal* literal = findLiteral(id);
    return literal ? *literal : Literal{.text = id};
}

bool CopyProxy::hasCopyForId(const QString& id) const
{
    return findLiteral(id) != nullptr;
}

QString CopyProxy::getCopyForId(const QString& id, const QVariantMap& values) const
{
    return util::StringUtils::substitute(getLiteral(id).text, values);
}

unsigned CopyProxy::getCodeForId(const QString& id) const
{
    return getLiteral(id).code;
}

std::shared_ptr<LumioError> CopyProxy::getLumioErrorForId(const QString& id, const QVariantMap& values,
                                                          bool isFatal) const
{
    return std::make_shared<LumioError>(LumioError{getCodeForId(id), getCopyForId(id, values), isFatal});
}

void CopyProxy::onDelegateResult(const QString& operation, const amf::Value& result)
{
    if (operation != GET_COPY)
        return RemoteProxy::onDelegateResult(operation, result);
    parseCopy(result.toString());
    sendNotification(CommonNotifications::COPY_LOADED);
}

void CopyProxy::onDelegateFault(const QString& operation, const amf::Fault& fault)
{
    sendNotification(CommonNotifications::TRACE_ERROR, operation + ": " + fault.text);
}

} // namespace common
