/*
 * Checks that the help and account pages fill parts which a skin may leave out. Each test names
 * the parts it wants; the fixture writes a skin file holding them, registers a rule that ties it
 * to the view class and a style name, and shows a page in that style. The tests then compare the
 * text of each part with its copy and tap the buttons to see what they set off.
 */
#include "app/tolva/view/account/AccountView.h"
#include "app/tolva/view/help/HelpView.h"
#include "platform/ui/SkinStyleSheet.h"
#include "tests/app/tolva/account/CopyTable.h"
#include "tests/support/StageTest.h"

#include <QQmlComponent>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace tolva {
namespace {

/// Pages dressed by a skin that has every part they may fill, beyond those of the tablet's own skins.
class OptionalParts : public support::StageTest {
protected:
    /// Gives the views of `viewClass` in the style "everyPart" a column of the named parts: labels, and
    /// buttons for the names in `buttons`.
    template <class Page>
    Page& showWithParts(const char* viewClass, const QStringList& labels, const QStringList& buttons)
    {
        QByteArray body;
        // A page finds its parts by objectName, so these names must match the ones it looks for,
        // letter by letter.
        for (const QString& name : labels)
            body += "Text { objectName: '" + name.toUtf8() + "' }\n";
        for (const QString& name : buttons)
            body += "T.AbstractButton { objectName: '" + name.toUtf8() + "'; width: 200; height: 44 }\n";
        // The file is named after the last section of the class: tolva::HelpView gives
        // HelpViewSkin.qml.
        QFile skin(m_folder.filePath(QString(viewClass).section(':', -1) + "Skin.qml"));
        EXPECT_TRUE(skin.open(QIODevice::WriteOnly));
        skin.write(
            "import QtQuick\nimport QtQuick.Templates as T\nColumn {\nrequired property QtObject host\n" +
            body + "}\n");
        // Closing writes out what is still buffered, which has to happen before the rule leads the
        // engine to the file.
        skin.close();

        QQmlComponent component(&stage().engine());
        component.setData("import Bandwise.Platform\nSkinRule { view: '" + QByteArray(viewClass) +
                              "'; styleName: 'everyPart'; skin: '" +
                              QUrl::fromLocalFile(skin.fileName()).toEncoded() + "' }",
                          QUrl("qrc:/EveryPartRule.qml"));
        // The caller owns what create() returns. The fixture holds on to it because the style
        // sheet's list gets a bare pointer.
        m_rule.reset(qobject_cast<ui::SkinRule*>(component.create()));
        auto rules = stage().styleSheet().ruleList();
        rules.append(&rules, m_rule.get());

        // The rule is in the list and the style name is set before the page is shown, so the skin
        // can be found by then.
        auto* page = new Page;
        page->setStyleName("everyPart");
        page->setCopySource(&copy);
        show(page);
        // Fails here if the rule did not match or the skin did not load, before the missing parts
        // cause less clear failures.
        EXPECT_NE(page->skin(), nullptr);
        return *page;
    }

    CopyTable copy;

private:
    // Deletes the skin files along with the fixture. The rule is declared after it and so goes
    // first.
    QTemporaryDir m_folder;
    std::unique_ptr<ui::SkinRule> m_rule;
};

TEST_F(OptionalParts, TheHelpPageFillsTheFurtherPartsOfASkinThatHasThem)
{
    copy.texts = {{"Help", "Help"},
                  {"contactUsContent1", "<p>Mail {supportEmail}</p>"},
                  {"supportEmailQW", "help@example.com"},
                  {"registerInfoButton", "Register"},
                  {"helpPageRegisterButtonLink", "https://register.example.org/"}};
    // These names become parts of the skin and are later compared with the texts shown, so their
    // spelling matters.
    const QStringList spans = {"keyScreenSpan",          "homeScreenIntroSpan", "skillScreenIntroSpan",
                               "exerciseSreenIntroSpan", "contentProRichText",  "quillonRichText"};
    auto& help =
        showWithParts<HelpView>("tolva::HelpView", spans + QStringList{"helpLabel", "techProRichText"},
                                {"userManualLabel", "registerInfoButton"});
    QSignalSpy manual(&help, &HelpView::manual);
    help.onViewCreationComplete();

    EXPECT_EQ(textOf("helpLabel"), "Help");
    // The other texts are missing, and so show their ids; the spans' ids are their own names.
    for (const QString& span : spans.mid(0, 4))
        EXPECT_EQ(textOf(span), span);
    // This part takes its text from an id that differs from its own name.
    EXPECT_EQ(textOf("contentProRichText"), "contactUsContent2");
    EXPECT_EQ(textOf("quillonRichText"), "quillonRichText");
    // The address replaces the placeholder before the text reaches the part.
    EXPECT_EQ(textOf("techProRichText"), "<p>Mail help@example.com</p>");
    EXPECT_EQ(textOf("userManualLabel"), "userManualLabel");
    EXPECT_EQ(textOf("registerInfoButton"), "Register");

    // The manual button emits a signal and opens nothing, and the register button does the
    // reverse. Both effects are checked after each tap, so crossed connections would show.
    tap("userManualLabel");
    EXPECT_EQ(manual.size(), 1);
    EXPECT_TRUE(device.browser.opened.isEmpty());
    tap("registerInfoButton");
    EXPECT_EQ(device.browser.opened, QStringList{"https://register.example.org/"});
    EXPECT_EQ(manual.size(), 1);
}

TEST_F(OptionalParts, TheProfileFillsTheCaptionsAndTheRegisterButtonOfASkinThatHasThem)
{
    copy.texts = {{"accountPageRegisterButtonLink", "https://register.example.org/now"}};
    // Part name, then the id of its copy. As no caption has an entry, each part shows its id,
    // which proves the pairing: languageLabel must ask for accountLanguageLabel.
    const std::pair<QString, QString> captions[] = {
        {"testDateLabel", "testDateLabel"},
        {"languageLabel", "accountLanguageLabel"},
        {"myProfileLabel", "myProfile"},
        {"myToolsLabel", "myToolsLabel"},
        {"hourRichText", "hourRichText"},
        {"videoRichText", "videoRichText"},
        {"mockTestRichText", "mockTestRichText"},
        {"registerInfoRichText", "registerInfoButton"},
        {"studyPlannerLabel", "studyPlannerCaptionLabel"},
    };
    QStringList labels;
    for (const auto& [name, id] : captions)
        labels.append(name);
    auto& account = showWithParts<AccountView>("tolva::AccountView", labels, {"registerInfoButton"});
    account.onViewCreationComplete();

    for (const auto& [name, id] : captions)
        EXPECT_EQ(textOf(name), id) << name.toStdString();
    // The button takes another id than the text part registerInfoRichText, whose id happens to be
    // the button's own name.
    EXPECT_EQ(textOf("registerInfoButton"), "RegisterNowButton");
    tap("registerInfoButton");
    EXPECT_EQ(device.browser.opened, QStringList{"https://register.example.org/now"});
}

} // namespace
} // namespace tolva
