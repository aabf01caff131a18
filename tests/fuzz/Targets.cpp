/*
 * Builds the functions that feed arbitrary bytes to the AMF, XML and CSS readers and to a whole
 * exercise view. Errors that a reader may raise for bad input are swallowed, while a broken
 * invariant ends the process through qFatal. The three readers are plain functions; the exercise
 * target keeps one device and one stage, which successive inputs share.
 */
#include "tests/fuzz/Targets.h"

#include "framework/lumio/view/xhtmlexercise/components/XHTMLExerciseView.h"
#include "framework/lumio/vo/Href.h"
#include "framework/lumio/vo/content/Exercise.h"
#include "framework/textLayout/css/XHTMLCSS.h"
#include "platform/amf/Decoder.h"
#include "platform/amf/Envelope.h"
#include "platform/device/Device.h"
#include "platform/ui/Slot.h"
#include "platform/ui/Stage.h"
#include "platform/xml/Parser.h"

#include <QCoreApplication>

namespace fuzz {

namespace {

void require(bool invariant, const char* description)
{
    if (!invariant)
        qFatal("%s", description);
}

void readAmf(const QByteArray& input)
{
    try {
        amf::Envelope::decode(input).encode();
    } catch (const base::Error&) {
    }
}

void readXml(const QByteArray& input)
{
    xml::Node root;
    try {
        root = xml::parseBytes(input);
    } catch (const xml::ParseError&) {
        return;
    }
    require(root.isElement(), "A document that parses has a root element");
    require(root.clone().toXmlString() == root.toXmlString(), "A clone equals its original");
}

void readCss(const QByteArray& input)
{
    static const xml::Node page =
        xml::parse("<body class='a b'><p id='c' lang='en'><span class='correct'/><input/></p></body>");
    const textLayout::XHTMLCSS sheet(input, textLayout::XHTMLCSSContext("android"));
    for (const xml::Node& element : page.descendants())
        sheet.computedStyle(element);
    // The input also serves as a bare selector against the same page.
    css::select(page, input);
}

class NoNetwork final : public net::Http {
public:
    void send(const net::Request&, QObject* owner, Answer answer) override
    {
        const auto fail = [answer] { base::guarded([&] { answer({.error = "There is no network"}); }); };
        // Queued, so the answer comes after send has returned, as from a real network, and is
        // dropped if the owner is destroyed first.
        QMetaObject::invokeMethod(owner, fail, Qt::QueuedConnection);
    }
};

/// Reads the model, imports the sections and lays them out with their controls, as a learner would see them.
class ExerciseTarget {
public:
    ExerciseTarget() : m_device(device::makeSystemDevice({.windowSize = {1024, 768}}))
    {
        m_device.http = std::make_unique<NoNetwork>();
        m_device.speaker = std::make_unique<audio::SimulatedSpeaker>();
        m_stage.emplace(m_device, QUrl("qrc:/qt/qml/Bandwise/Skins/ApplicationStyleSheet.qml"));
        m_stage->show();
    }

    void show(const QByteArray& input)
    {
        std::shared_ptr<lumio::Exercise> exercise;
        try {
            exercise = std::make_shared<lumio::Exercise>(
                xml::parseBytes(input),
                std::make_shared<lumio::Href>(lumio::Href::EXERCISE, "e.xml", "none:"));
        } catch (const base::Error&) {
            return;
        }

        auto* view = new lumio::XHTMLExerciseView;
        view->setXHTML(exercise);
        ui::fillWith(m_stage->root(), view);
        // A failed request is answered from the queue, and handling it may queue more, hence
        // several rounds before the picture is taken.
        for (int round = 0; round < 3; ++round)
            QCoreApplication::processEvents();
        m_stage->grabWindow();
        ui::dispose(view);
        // processEvents may leave deferred deletions pending, so they are sent by hand; otherwise
        // views could pile up from input to input.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

private:
    device::Device m_device;
    // Declared after the device, so it is destroyed first, while the device it was built on still
    // exists.
    std::optional<ui::Stage> m_stage;
};

} // namespace

Target makeTarget(const QString& name)
{
    // std::function must be copyable, so its copies share the target, and the stage is built just
    // when this name is asked for.
    if (name == u"exercise")
        return
            [target = std::make_shared<ExerciseTarget>()](const QByteArray& input) { target->show(input); };
    return QMap<QString, Target>{{"amf", readAmf}, {"xml", readXml}, {"css", readCss}}.value(name);
}

} // namespace fuzz
