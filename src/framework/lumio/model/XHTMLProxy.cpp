/*
 * Fetches documents from the server or from a URL, runs the chosen transforms over the parsed tree
 * and builds an exercise or page from it. `loadXHTML` decides between the cache, a download under
 * way and a new load; both ways of loading meet in `build`, which stores the result and passes it
 * to `notifyXHTMLLoaded`. The cache and the set of downloads are keyed by the `Href` pointer, so
 * two equal but separate `Href` objects are loaded separately. Pending calls hang on `m_requests`,
 * which `reset` replaces. Failures go out as notifications and are not returned to the caller.
 */
#include "framework/lumio/model/XHTMLProxy.h"

#include "framework/common/CommonNotifications.h"
#include "framework/common/model/ConfigProxy.h"
#include "framework/common/model/CopyProxy.h"
#include "framework/lumio/LXNotifications.h"
#include "framework/lumio/model/LumioProxy.h"
#include "framework/lumio/vo/Href.h"
#include "framework/lumio/vo/content/Exercise.h"
#include "framework/lumio/vo/transforms/XmlTransform.h"
#include "platform/amf/Decoder.h"
#include "platform/base/Logger.h"
#include "platform/xml/Parser.h"

namespace lumio {

using common::ConfigProxy;
using common::CopyProxy;
using common::CommonNotifications::LUMIO_ERROR;

namespace {

const auto logger = base::Logger::of<XHTMLProxy>();

/// As much as a document from the server may be, so that a file that cannot be read in reasonable time and
/// memory is refused before it is held whole.
constexpr qint64 MAX_DOCUMENT_BYTES = amf::Decoder::MAX_BYTES;

// Integers are widened to double, and types other than booleans and numbers travel as text.
amf::Value toValue(const QVariant& option)
{
    switch (option.typeId()) {
    case QMetaType::Bool:
        return option.toBool();
    case QMetaType::Int:
    case QMetaType::Double:
        return option.toDouble();
    default:
        return option.toString();
    }
}

amf::Value toValue(const Href& href)
{
    // Transforms are sent by name only, in the order in which they were chosen.
    amf::Array transforms;
    for (const auto& transform : href.transforms)
        transforms.emplace_back(transform->transformName);
    amf::Members options;
    for (const auto& [name, option] : href.options.asKeyValueRange())
        options.emplace_back(name, toValue(option));

    return amf::Value::object({{"type", href.type},
                               {"filename", href.filename},
                               {"currentDir", amf::textOrNull(href.currentDir)},
                               {"serverSide", href.serverSide},
                               {"transforms", transforms},
                               {"options", options.empty() ? nullptr : amf::Value::object(options)}},
                              "bandwise.Href");
}

} // namespace

void XHTMLProxy::loadXHTML(const std::shared_ptr<Href>& href)
{
    if (!href) {
        logger.error("loadXHTML received a null Href");
    } else if (hasLoadedResource(href)) {
        // A cached document skips the hook before loading but still gets the one after it.
        notifyXHTMLLoaded(href, true);
    } else if (m_downloading.contains(href)) {
        logger.debug("Href is already loading {0}", href->toString());
    } else {
        // The hook runs before the transforms are chosen, so a change it makes to the type or file
        // name counts in the choice. Transforms it added itself would be lost to the reset in
        // `chooseTransforms`.
        if (beforeXHTMLLoadFunction)
            beforeXHTMLLoadFunction(facade(), href);
        chooseTransforms(*href);
        if (href->serverSide)
            loadFromServer(href);
        else
            loadFromUrl(href);
    }
}

void XHTMLProxy::reloadXHTML()
{
    const auto menu = proxy<LumioProxy>().menuXHTML();
    if (!menu) {
        logger.error("reloadXHTML was called when no menu xhtml was loaded");
        return;
    }
    // Without this, `loadXHTML` would find the old menu in the cache and fetch nothing.
    m_loadedResources.erase(menu->href());
    loadXHTML(menu->href());
}

void XHTMLProxy::registerTransforms(Transforms transforms, QStringList forTypes,
                                    QRegularExpression forFilename)
{
    m_transformDefinitions.push_back({std::move(transforms), std::move(forTypes), std::move(forFilename)});
}

void XHTMLProxy::reset()
{
    // Destroying the old object drops the callbacks bound to it. Those callbacks would have taken
    // their entries out of `m_downloading`, so the set has to be emptied too, or the same `Href`
    // would count as loading for good. Registered transforms stay.
    m_requests = std::make_unique<QObject>();
    m_downloading.clear();
    m_loadedResources.clear();
}

void XHTMLProxy::chooseTransforms(Href& href) const
{
    // The same `Href` can be loaded more than once, as in `reloadXHTML`; without the reset its
    // transforms would pile up and run twice.
    href.resetTransforms();
    for (const auto& [transforms, forTypes, forFilename] : m_transformDefinitions) {
        // Both conditions must hold, and every matching definition adds its transforms, in order
        // of registration. The default pattern is empty and matches all file names.
        if ((forTypes.isEmpty() || forTypes.contains(href.type)) && href.filename.contains(forFilename))
            std::ranges::copy(transforms, std::back_inserter(href.transforms));
    }
    // Added last, so it works on the menu as the registered transforms have left it. The direct
    // start is read afresh at each load.
    if (href.type == Href::MENU_XHTML)
        href.transforms.push_back(
            std::make_shared<DirectStartDisableTransform>(proxy<ConfigProxy>().getDirectStart()));
}

void XHTMLProxy::loadFromServer(const std::shared_ptr<Href>& href)
{
    const auto onResult = [this, href](const amf::Value& text) {
        // Parsing is passed on as a function and not done here, so that its errors arise inside
        // the `try` of `build`.
        build(href, [&] { return xml::parse(text.toString()); });
    };
    const auto onFault = [href](const amf::Fault& fault) {
        reportFault(*href, fault);
        sendNotification(LXNotifications::MENU_XHTML_NOT_LOADED);
    };
    delegates::RemoteDelegate("xhtmlLoad", {toValue(*href)}).execute(m_requests.get(), {onResult, onFault});
}

void XHTMLProxy::loadFromUrl(const std::shared_ptr<Href>& href)
{
    logger.debug("Loading href {0}", href->toString());
    QString url = href->url();
    // The time in milliseconds makes each address new, which keeps an HTTP cache from answering
    // with an old copy.
    if (proxy<ConfigProxy>().getConfig().useCacheBuster)
        url += '?' + QString::number(device().scheduler->now().toMSecsSinceEpoch());

    m_downloading.insert(href);
    const net::Request request{.url = QUrl(url), .maxBytes = MAX_DOCUMENT_BYTES};
    device().http->send(request, m_requests.get(), [this, href](const net::Response& response) {
        // Taken out before any notification goes out. A listener that tries again after a failure
        // would otherwise be told that the document is still loading.
        m_downloading.erase(href);
        if (response.ok()) {
            build(href, [&] { return xml::parseBytes(response.body); });
            return;
        }
        logger.info("IO error loading from href {0} - {1}", href->toString(), response.error);
        sendNotification(LXNotifications::XHTML_LOAD_IOERROR, {href, response.tooLarge()});
        sendNotification(LXNotifications::MENU_XHTML_NOT_LOADED);
    });
}

void XHTMLProxy::build(const std::shared_ptr<Href>& href, const std::function<xml::Node()>& parse)
{
    logger.info("Successfully loaded XHTML from href {0}", href->toString());
    try {
        const xml::Node root = parse();
        // The transforms must finish before the exercise or page is constructed, since that is
        // built from the changed tree.
        for (const auto& transform : href->transforms)
            transform->transform(root);

        const bool useCacheBuster = proxy<ConfigProxy>().getConfig().useCacheBuster;
        // Other types are not stored, so `notifyXHTMLLoaded` sends a null document for them and a
        // later load fetches them again.
        if (href->type == Href::EXERCISE)
            m_loadedResources[href] = std::make_shared<Exercise>(root, href);
        else if (href->type == Href::MENU_XHTML || href->type == Href::XHTML)
            m_loadedResources[href] = std::make_shared<textLayout::XHTML>(root, href, useCacheBuster);
        // Inside the `try` as well: a `base::Error` thrown by the hook after loading is reported
        // like a parsing error.
        notifyXHTMLLoaded(href, false);
    } catch (const base::Error& error) {
        // The exercise being left still runs: its score goes out before the error can end the run.
        if (href->type == Href::EXERCISE && proxy<LumioProxy>().currentExercise())
            sendNotification(LXNotifications::EXERCISE_STOP);
        sendNotification(LUMIO_ERROR, proxy<CopyProxy>().getLumioErrorForId(
                                          "errorParsingExerciseDetection1",
                                          {{"filename", href->filename},
                                           {"message1", static_cast<int>(href->transforms.size())},
                                           {"message2", error.message()}}));
    }
}

void XHTMLProxy::notifyXHTMLLoaded(const std::shared_ptr<Href>& href, bool fromCache)
{
    if (afterXHTMLLoadFunction)
        afterXHTMLLoadFunction(facade(), href);

    const LoadedDocument loaded{hasLoadedResource(href) ? m_loadedResources.at(href) : nullptr, href};
    if (href->type == Href::MENU_XHTML) {
        // The menu is stored before either notification, so that listeners already find it in
        // `LumioProxy`. A menu from the cache is announced by XHTML_LOADED alone.
        proxy<LumioProxy>().setMenuXHTML(loaded.xhtml);
        if (!fromCache)
            sendNotification(LXNotifications::MENU_XHTML_LOADED, loaded.xhtml);
    }
    sendNotification(LXNotifications::XHTML_LOADED, loaded);
}

void XHTMLProxy::reportFault(const Href& href, const amf::Fault& fault)
{
    // Lost authentication is dealt with there and must come first, or the learner would get a
    // second message for the same fault.
    if (common::RemoteProxy::reportLostAuthentication(fault))
        return;

    const auto& copy = proxy<CopyProxy>();
    const auto error = common::RemoteProxy::errorFor(fault);
    // Error numbers are not written here but looked up in the copy by id, so the copy must hold a
    // code for each of these ids.
    const auto is = [&](const char* id) { return error->errorNumber == copy.getCodeForId(id); };
    if (is("errorTitleBlockedByHiddenContent") || is("errorCourseDoesNotExist")) {
        sendNotification(LUMIO_ERROR, error);
    } else if (is("errorConcurrentCourseAccess")) {
        // Must be changed before sending, because listeners receive this same error object.
        error->isFatal = false;
        sendNotification(LUMIO_ERROR, error);
    } else if (href.type == Href::MENU_XHTML) {
        sendNotification(LUMIO_ERROR,
                         copy.getLumioErrorForId("errorParsingExercise", {{"filename", href.filename},
                                                                          {"message", error->errorContext}}));
    } else {
        sendNotification(common::CommonNotifications::INVALID_DATA, error);
    }
}

} // namespace lumio
