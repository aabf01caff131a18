/*
 * Drives the login screen as a learner would, by tapping, typing and pressing Enter, and checks
 * the result on the screen, at the server and in what the device stores. Options of the account
 * and the configuration are set before a launch, because the screen takes its shape from them when
 * the application starts. The last tests need less: one puts a button bar on a stage without an
 * application, and one calls the placing of the branding image directly. Several tests compare
 * whole screenshots, so an item put out of sight for one of them is a change to the running
 * screen.
 */
#include "app/tolva/TOLVAApplication.h"
#include "app/tolva/view/login/LoginView.h"
#include "app/tolva/view/title/TitleView.h"
#include "framework/common/CommonNotifications.h"
#include "framework/common/model/ConfigProxy.h"
#include "framework/lumio/model/LumioProxy.h"
#include "framework/lumio/view/login/BrandingImage.h"
#include "platform/ui/ButtonBar.h"
#include "platform/xml/Parser.h"
#include "tests/support/AppTest.h"
#include "tests/support/StageTest.h"

#include <QJsonDocument>
#include <QQmlComponent>

namespace {

using testing::Contains;

class LoginScreen : public support::AppTest {
protected:
    // Changes the account on the server, not in the running application. The tests call it before
    // a launch, which reads the account.
    void setAccount(const QString& attribute, const QString& value)
    {
        server.backend().account.setAttribute(attribute, value);
    }

    // Opens the form first, since its fields do not exist until it is asked for. It does not
    // submit: the caller taps addUserButton.
    void fillRegistration(const QString& email, const QString& password, const QString& confirmation)
    {
        tap("newUserButton");
        fill("selfRegisterName", "Mira Okafor");
        fill("selfRegisterEmail", email);
        fill("selfRegisterPassword", password);
        fill("confirmPassword", confirmation);
    }

    QString menuID() const { return proxy<lumio::LumioProxy>().menu().attribute("id"); }
    // The application is searched among the direct children of the stage's root. Finding none
    // throws, as there would be nothing to refer to.
    tolva::TOLVAApplication& application() const
    {
        for (QQuickItem* item : stage().root().childItems()) {
            if (auto* application = qobject_cast<tolva::TOLVAApplication*>(item))
                return *application;
        }
        throw base::Error("No application on the stage");
    }
    QString learner() const { return proxy<common::ConfigProxy>().getConfig().email; }
};

TEST_F(LoginScreen, OneLearnerRegistersAnotherSignsInAndIsRemembered)
{
    launch();
    tap("buttonBar/text=General Training");
    fillRegistration("mira@example.com", "s3cret word", "s3cret word");
    screenshot("login-register");
    tap("addUserButton");
    settle();
    ASSERT_EQ(appState(), "title");
    screenshot("login-registered-title");
    EXPECT_EQ(menuID(), "53");
    EXPECT_EQ(server.learner("mira@example.com").name, "Mira Okafor");
    // The keyring holds this one password and nothing else. The sign-out below has to empty it
    // again.
    EXPECT_THAT(device.keyring.secrets.values(), testing::ElementsAre("s3cret word"));

    signOut();
    ASSERT_EQ(appState(), "login");
    EXPECT_TRUE(device.keyring.secrets.isEmpty());
    EXPECT_EQ(textOf("loginKeyInput"), "");
    // The chosen module outlives the sign-out, although the name typed for the login does not.
    EXPECT_TRUE(item("module53").property("selected").toBool());
    tap("buttonBar/text=Academic");
    submitSignIn(MEI, PASSWORD);
    EXPECT_EQ(menuID(), "52");
    openCourse("reading");
    EXPECT_EQ(view<tolva::TitleView>()->currentState(), "zone") << "the second learner can go places";

    // A login screen that comes on the stage leaves one such line in the log, so the number of
    // lines tells how often one was shown.
    const auto loginScreensShown = [] {
        return support::loggedLines().filter("with mediator LoginMediator").size();
    };
    const qsizetype shownBefore = loginScreensShown();
    // Guards the comparison below: if the log line were worded differently, both counts would be 0
    // and the test would pass without showing anything.
    ASSERT_GT(shownBefore, 0);
    launch();
    EXPECT_EQ(appState(), "title");
    EXPECT_EQ(loginScreensShown(), shownBefore) << "a remembered learner never sees the login screen";
    EXPECT_EQ(application().screen("login"), nullptr) << "nor waits while it is made";
    EXPECT_EQ(learner(), MEI);
    EXPECT_EQ(menuID(), "52");

    // The name may be remembered in the store, but the password may not. The log is searched for
    // both passwords, the first of them by its beginning, and for the web session.
    EXPECT_FALSE(QJsonDocument(device.store.objects["login"]).toJson().contains(PASSWORD));
    for (const QString& secret : {QString(PASSWORD), QString("s3cret"), server.calls().back().webSession})
        EXPECT_FALSE(support::wasLogged(secret)) << qPrintable(secret);
}

TEST_F(LoginScreen, IsMadeWhileTheAccountIsOnItsWayAndShownAsItWasMade)
{
    // While the account is held back the application stays in "loading", which gives the time in
    // which the login screen is prepared.
    server.hold("getIPMatch");
    launch();
    ASSERT_EQ(appState(), "loading");
    auto* prepared = qobject_cast<tolva::LoginView*>(application().screen("login"));
    ASSERT_NE(prepared, nullptr);
    ASSERT_NE(prepared->skin(), nullptr);
    // The prepared screen is not on the stage yet, but it already has the stage's size, so it
    // needs no new layout when it is shown.
    EXPECT_FALSE(prepared->isOnStage());
    EXPECT_EQ(prepared->size(), stage().root().size());
    // A QPointer turns null when its object is deleted. A skin that was thrown away and made again
    // would therefore fail the comparison below, even at the same address.
    const QPointer<QQuickItem> skin = prepared->skin();
    EXPECT_FALSE(sees("loginButton")) << "the loading screen stays until the account has come";
    const qreal turned = item("busySpinner").rotation();
    advance(100ms);
    EXPECT_NE(item("busySpinner").rotation(), turned) << "its spinner turns while it waits";

    server.restore("getIPMatch");
    flush();
    ASSERT_EQ(appState(), "login");
    EXPECT_EQ(view<tolva::LoginView>(), prepared);
    EXPECT_EQ(prepared->skin(), skin) << "the skin is not made again";
    EXPECT_EQ(textOf("loginButton"), "Sign in");
    expectReadableTexts(*prepared, QRectF(QPointF(), stage().size()));
    submitSignIn(MEI, PASSWORD);
    EXPECT_EQ(appState(), "title");
}

TEST_F(LoginScreen, TheLoadingScreenDrawsOneLetterThatNobodySeesUntilTheSignInScreenShows)
{
    server.hold("getIPMatch");
    launch();
    ASSERT_EQ(appState(), "loading");
    QQuickItem& letter = item("textWarmUp");
    EXPECT_FALSE(letter.property("text").toString().isEmpty());
    EXPECT_GT(letter.width(), 0);
    // The letter is hidden by a transparent colour and not by opacity: Qt Quick leaves out items
    // whose opacity is 0, and then no text would be drawn. Hence the walk up through the parents,
    // whose opacity counts as well.
    EXPECT_EQ(letter.property("color").value<QColor>().alpha(), 0);
    for (const QQuickItem* level = &letter; level; level = level->parentItem())
        EXPECT_EQ(level->opacity(), 1) << "a letter under no opacity is not drawn at all";

    // Two pictures, with the letter and without it, have to be equal in every pixel.
    const QImage shown = screenshot("loading-warm-up");
    letter.setVisible(false);
    EXPECT_EQ(screenshot("loading-without-warm-up"), shown) << "the letter leaves no mark";
    // Shown again before going on, so that the last check speaks of the change of screen and not
    // of the letter hidden here.
    letter.setVisible(true);

    server.restore("getIPMatch");
    flush();
    ASSERT_EQ(appState(), "login");
    EXPECT_FALSE(sees("textWarmUp")) << "the sign-in screen draws it no more";
}

TEST_F(LoginScreen, ADeviceWithoutAKeyringAsksAgain)
{
    signIn();
    // The remembered name is still there but its password is gone. The learner is asked again,
    // without an error.
    device.keyring.secrets.clear();
    launch();
    EXPECT_EQ(appState(), "login");
    EXPECT_FALSE(sees("errorView"));
}

TEST_F(LoginScreen, AWrongPasswordIsExplainedAndCanBeCorrectedAlsoAfterARememberedStart)
{
    signIn();
    // This run starts with the remembered sign-in, so the login screen comes up for the first time
    // at the sign-out. The wrong password is thus tried on a screen that was not there at the
    // start.
    launch();
    signOut();

    submitSignIn(MEI, "sunset");
    EXPECT_EQ(textOf("errorMessage"), "That password is not right. Please check it and try again.");
    screenshot("login-wrong-password");
    tap("errorView/closeButton");
    EXPECT_EQ(device.system.exits, 0);
    // The name stays and the password is emptied, so one field is enough to correct the mistake.
    EXPECT_EQ(textOf("loginKeyInput"), MEI);
    EXPECT_EQ(textOf("passwordInput"), "");

    fill("passwordInput", PASSWORD);
    // displayText is what the field draws, so the typed letters may not be found in it.
    EXPECT_FALSE(item("passwordInput").property("displayText").toString().contains("sun"));
    key(Qt::Key_Return);
    EXPECT_EQ(appState(), "title");
}

TEST_F(LoginScreen, ARememberedPasswordThatNoLongerWorksEndsOnlyThatRun)
{
    signIn();
    // Changes the saved password behind the application's back. The sign-in above has to come
    // first, as it puts the entry there.
    device.keyring.secrets.begin().value() = "changed elsewhere";
    launch();
    EXPECT_EQ(appState(), "ending");
    // The refused password is not tried a second time: the next run asks the learner.
    launch();
    EXPECT_EQ(appState(), "login");
}

TEST_F(LoginScreen, EnterMovesToTheFieldThatIsStillNeeded)
{
    launch();
    // Blanks alone count as an empty name, so Enter in the password field leads back to the name.
    fill("loginKeyInput", "  ");
    tap("passwordInput");
    key(Qt::Key_Return);
    EXPECT_TRUE(item("loginKeyInput").hasActiveFocus());

    fill("loginKeyInput", MEI);
    // With a name but no password, Enter moves on to the password and sends nothing to the server.
    key(Qt::Key_Return);
    EXPECT_TRUE(item("passwordInput").hasActiveFocus());
    EXPECT_TRUE(server.calls("login").empty());

    // For an account whose "verified" is 0 the name is enough, and the same key press signs in.
    setAccount("verified", "0");
    launch();
    fill("loginKeyInput", MEI);
    key(Qt::Key_Return);
    EXPECT_EQ(appState(), "title");
}

TEST_F(LoginScreen, ARegistrationThatFailsKeepsItsForm)
{
    launch();
    // The last two letters are swapped. The screen finds this itself, so no addUser call goes out.
    fillRegistration(MEI, "secret", "secrte");
    tap("addUserButton");
    EXPECT_EQ(textOf("passwordMismatchLabel"), "The two passwords are not the same.");
    EXPECT_TRUE(server.calls("addUser").empty());
    screenshot("login-mismatch");

    fill("confirmPassword", "secret");
    // The warning goes as soon as the two texts are equal, without another tap on the button.
    EXPECT_FALSE(sees("passwordMismatchLabel"));
    tap("addUserButton");
    // The two passwords now match and the request reaches the server, which knows this address
    // already.
    EXPECT_TRUE(textOf("errorMessage").contains("already registered"));
    tap("errorView/closeButton");
    EXPECT_EQ(device.system.exits, 0);

    // Cancelling hides the form but does not clear it: the address is still there when it opens
    // again.
    tap("cancelButton");
    EXPECT_FALSE(sees("registerGroup"));
    tap("newUserButton");
    EXPECT_EQ(textOf("selfRegisterEmail"), MEI);
}

TEST_F(LoginScreen, MakesTheRegistrationFormOnlyWhenFirstAskedForAndKeepsIt)
{
    launch();
    const auto* login = view<tolva::LoginView>();
    ASSERT_NE(login, nullptr);
    // Before the first tap the field is neither in the skin's tree nor known to the view as a
    // part.
    EXPECT_EQ(login->skin()->findChild<QObject*>("selfRegisterName"), nullptr);
    EXPECT_EQ(login->part("selfRegisterName"), nullptr);

    tap("newUserButton");
    QQuickItem* form = login->part("selfRegisterName");
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(sees("registerGroup"));
    tap("cancelButton");
    tap("newUserButton");
    // The same pointer as before: closing the form does not destroy its fields.
    EXPECT_EQ(login->part("selfRegisterName"), form) << "made once";
}

TEST_F(LoginScreen, ARegistrationWithEmptyFieldsGoesToTheServerWhichSaysWhatItLacks)
{
    launch();
    fillRegistration("mira@example.com", "", "");
    // The helper has filled in a name, which is taken out again here. The two empty passwords are
    // equal, so the check for a mismatch does not stop the form.
    fill("selfRegisterName", "");
    tap("addUserButton");
    const auto sentUsers = server.calls("addUser");
    ASSERT_EQ(sentUsers.size(), 1u) << "the screen holds nothing back";
    // An empty name goes out as null, not as an empty text.
    EXPECT_EQ(sentUsers.front().argument(0)["name"], amf::Value());
    EXPECT_EQ(sentUsers.front().argument(0)["email"], amf::Value("mira@example.com"));
    EXPECT_EQ(textOf("errorMessage"), "Please fill in every field, with a complete email address.");
    screenshot("login-empty-fields");
    tap("errorView/closeButton");
    EXPECT_EQ(device.system.exits, 0);
    EXPECT_TRUE(sees("registerGroup")) << "the form stays open, as it was filled";
    EXPECT_EQ(textOf("selfRegisterEmail"), "mira@example.com");

    // The address is left as it was, so three fields complete the form.
    fill("selfRegisterName", "Mira Okafor");
    fill("selfRegisterPassword", "s3cret word");
    fill("confirmPassword", "s3cret word");
    tap("addUserButton");
    settle();
    EXPECT_EQ(appState(), "title");
}

TEST_F(LoginScreen, TheLoginOptionDecidesWhatTheKeyIsCalledAndSentAs)
{
    // Takes the login option out of the configuration, so the one set on the account decides, and
    // puts an IP address in, which then goes out with each login.
    editConfig("<loginOption>128</loginOption>", "<prefix>SAMPLE</prefix><ip>192.0.2.1</ip>");
    for (const auto& [option, caption, field] : {std::tuple("128", "Your email", "email"),
                                                 {"130", "Your learner ID", "studentID"},
                                                 {"129", "Your name", "username"},
                                                 {"4", "Your name", "username"}}) {
        setAccount("loginOption", option);
        launch();
        EXPECT_THAT(visibleTexts("trackingGroup"), Contains(caption));
        // The blanks around the key have to arrive at the server: " key " is sent as typed, under
        // the field that belongs to the option.
        submitSignIn(" key ", "pass");
        EXPECT_EQ(server.calls("login").back().argument(0),
                  amf::Value::object({{field, " key "}, {"password", "pass"}, {"ip", "192.0.2.1"}}));
    }

    setAccount("loginOption", "64");
    launch();
    // Launching has already made calls. The record is emptied so that the check below concerns the
    // sign-in alone, which is refused on the device for option 64.
    server.clearRecord();
    submitSignIn(MEI, PASSWORD);
    EXPECT_TRUE(textOf("errorMessage").contains("option 64"));
    EXPECT_TRUE(server.calls().empty());
}

TEST_F(LoginScreen, OffersOnlyWhatTheAccountAllows)
{
    setAccount("selfRegister", "2");
    setAccount("verified", "0");
    // With one product left there is nothing to choose: the bar is gone and a label names the
    // module instead.
    editConfig("52,53", "53");
    launch();
    EXPECT_FALSE(sees("buttonBar"));
    EXPECT_EQ(textOf("productVersionLabel"), "General Training");
    // This account registers by an ID alone, so the other four fields stay out of sight.
    tap("newUserButton");
    EXPECT_TRUE(sees("selfRegisterId"));
    for (const char* hidden :
         {"selfRegisterName", "selfRegisterEmail", "selfRegisterPassword", "confirmPassword"})
        EXPECT_FALSE(sees(hidden)) << hidden;

    // The server now knows no account here. Registering is not offered, and the password link
    // carries an empty account.
    server.answer("getIPMatch", nullptr);
    launch();
    EXPECT_FALSE(sees("newUserButton"));
    tap("forgotPasswordButton");
    EXPECT_EQ(device.browser.opened,
              QStringList{"https://www.example.com/password?product=53&account=&option=128"});
    signIn();
    // No root is known before the sign-in, so the login goes out without one. The root 1001 is
    // there afterwards.
    EXPECT_TRUE(server.calls("login").back().argument(3).isNull());
    EXPECT_EQ(proxy<common::ConfigProxy>().getRootID(), 1001);
}

TEST_F(LoginScreen, BothTabletsStartInBothLanguagesAndLinkToTheirOwnStore)
{
    for (const auto& [version, language, button, module, path, store] :
         {std::tuple("AND 13,0,0,0", "en", "Sign in", "General Training", "", "android"),
          {"IOS 16,0,0,0", "en", "Sign in", "General Training", "", "ios"},
          {"AND 13,0,0,0", "zh-CN", "登录", "培训类", "zh/", "android"},
          {"IOS 16,0,0,0", "zh-CN", "登录", "培训类", "zh/", "ios"}}) {
        device.runtime.version = version;
        device.runtime.language = language;
        // The opened links pile up over the four rounds, and the comparison below is for one round
        // only.
        device.browser.opened.clear();
        launch();
        EXPECT_EQ(textOf("loginButton"), button);
        EXPECT_EQ(textOf("module53/labelDisplay"), module);
        screenshot(QString("login-") + language);
        tap("longRateButton");
        tap("forgotPasswordButton");
        // The links stand in the order of the two taps. The language adds "zh/" to the path, the
        // platform gives the store's name, and the comma in "52,53" is sent as %2C.
        EXPECT_EQ(device.browser.opened,
                  QStringList({QString("https://store.example.com/") + path + store + "/bandwise",
                               QString("https://www.example.com/") + path +
                                   "password?product=52%2C53&account=1001&option=128"}));
        signIn();
        signOut();
    }
}

TEST_F(LoginScreen, ThePartnersLogoWithTheMakersNameAndTheRingsStandUnderTheSignInAlone)
{
    launch();
    const QQuickItem& logo = item("QuorvaneLoginLogo");
    // 457 to 131 is about 3.49, so a ratio from 3.44 to 3.54 passes: the logo may be scaled but
    // not stretched.
    EXPECT_NEAR(logo.width() / logo.height(), 457.0 / 131, 0.05);
    EXPECT_EQ(visibleTexts("QuorvaneLoginLogo"), QStringList{"Quorvane"})
        << "the logo is the partner's alone";
    const QQuickItem& maker = item("makerLabel");
    EXPECT_EQ(textOf("makerLabel"), "Quillon");
    // Positions are compared in the scene, as the two items may have different parents. The label
    // begins to the right of the logo's right edge, and their middles differ by at most 1 in
    // height.
    EXPECT_GT(maker.mapToScene({}).x(), logo.mapToScene({logo.width(), 0}).x());
    EXPECT_NEAR(maker.mapToScene({0, maker.height() / 2}).y(), logo.mapToScene({0, logo.height() / 2}).y(),
                1);
    EXPECT_TRUE(sees("GreyCirclesLogin"));
    signIn();
    EXPECT_FALSE(sees("QuorvaneLoginLogo") || sees("makerLabel") || sees("GreyCirclesLogin"));
}

TEST_F(LoginScreen, WorksInEveryShapeOfWindow)
{
    launch();
    for (const QSize size : {QSize(768, 1024), QSize(1280, 800), QSize(1024, 600)}) {
        resize(size.width(), size.height());
        screenshot(QString("login-%1x%2").arg(size.width()).arg(size.height()));
        // Signing in at each size shows that the fields and the button can still be reached.
        // Signing out brings the login screen back for the next size.
        signIn();
        signOut();
    }
}

TEST_F(LoginScreen, TextInputsDrawTheirBorderAndPaddingByTheirStyles)
{
    launch();
    QQuickItem& input = item("passwordInput");
    // The styles are set on the skin, which is the parent of the input itself.
    QQuickItem& skin = *input.parentItem();
    const QQuickItem& text = item("passwordInput/textDisplay");
    const auto prompt = [this] { return &item("passwordInput/promptDisplay"); };
    EXPECT_EQ(input.state(), "normalWithPrompt");
    EXPECT_EQ(prompt()->property("text").toString(), "Enter your password");
    for (const char* part : {"background", "shadow", "border"})
        EXPECT_TRUE(sees(QString("passwordInput/") + part)) << part;
    // A visible border takes 1 on each side: the contents begin at (1, 1), and the prompt is 2
    // smaller than the input in both directions.
    EXPECT_EQ(item("passwordInput/background").position(), QPointF(1, 1));
    EXPECT_EQ(text.position(), QPointF(1, 1));
    EXPECT_EQ(prompt()->position(), QPointF(1, 1));
    EXPECT_EQ(prompt()->size(), input.size() - QSizeF(2, 2));

    // Without a border the contents begin at (0, 0) and have the full size. The padding does not
    // move the items: it is passed on as their leftPadding, so their position stays at 0.
    skin.setProperty("borderVisible", false);
    skin.setProperty("borderColor", QColor(Qt::red));
    skin.setProperty("paddingLeft", 21);
    EXPECT_FALSE(sees("passwordInput/border"));
    EXPECT_FALSE(sees("passwordInput/shadow"));
    EXPECT_EQ(text.position(), QPointF(0, 0));
    EXPECT_EQ(prompt()->position(), QPointF(0, 0));
    EXPECT_EQ(prompt()->size(), input.size());
    EXPECT_EQ(text.property("leftPadding").toReal(), 21);
    EXPECT_EQ(prompt()->property("leftPadding").toReal(), 21) << "the padding reaches the prompt too";

    skin.setProperty("borderVisible", true);
    // The alpha goes to the opacity of the border item, while the colour, set when the border was
    // hidden, stays pure red.
    skin.setProperty("borderAlpha", 0.25);
    QQuickItem& border = item("passwordInput/border");
    EXPECT_EQ(border.property("border").value<QObject*>()->property("color").value<QColor>(),
              QColor(Qt::red));
    EXPECT_EQ(border.opacity(), 0.25);

    fill("loginKeyInput", MEI);
    EXPECT_EQ(item("loginKeyInput").state(), "normal") << "no prompt";
    EXPECT_FALSE(sees("loginKeyInput/promptDisplay"));
    input.setEnabled(false);
    EXPECT_EQ(input.state(), "disabledWithPrompt");
    EXPECT_EQ(input.opacity(), 0.5);
}

TEST_F(LoginScreen, ButtonsTakeTheStateThatTheirLookFollows)
{
    launch();
    EXPECT_EQ(item("loginButton").state(), "up");
    EXPECT_EQ(item("forgotPasswordButton").state(), "up");
    EXPECT_EQ(item("module52").state(), "upAndSelected");
    EXPECT_EQ(item("module53").state(), "up");
    EXPECT_EQ(item("signInContainer").state(), "normal");
    EXPECT_EQ(item("buttonBar").property("currentState"), "normal");
    for (const char* underlay :
         {"longRateButton/dropShadowFilter", "dropShadowFilter2", "loginButton/dropShadowFilter",
          "module52/dropShadowFilter", "signInContainer/background"})
        EXPECT_TRUE(sees(underlay)) << underlay;
    // The full path leads to one button, so the bar has not made the same module twice.
    EXPECT_EQ(findAll("buttonBar/dataGroup/module53").size(), 1);

    // The look lays them flat: the underlays leave the screen as it is.
    const QImage shown = screenshot("login-underlays");
    // Hides the underlays and compares again. Equal pictures show that they are there but leave no
    // mark.
    for (QQuickItem* underlay : findAll("dropShadowFilter") + findAll("dropShadowFilter2"))
        underlay->setVisible(false);
    EXPECT_EQ(screenshot("login-without-underlays"), shown);

    item("loginButton").setEnabled(false);
    EXPECT_EQ(item("loginButton").state(), "disabled");
}

using ModuleBar = support::StageTest;

TEST_F(ModuleBar, MakesItsFirstButtonAsAFirstOneAndEveryOtherAsAMiddleOne)
{
    // A bar of three is used, because with two there would be a first and a last button but none
    // between them.
    auto* bar = new ui::ButtonBar;
    bar->setStyleName("loginButtonBar");
    bar->setWidth(404);
    show(bar);
    QVariantList items;
    for (const char* code : {"52", "53", "54"})
        items.append(QVariantMap{{"label", QString("Module ") + code}, {"data", code}});
    bar->setItems(items);
    bar->setSelectedIndex(1);
    flush();

    const QQuickItem& dataGroup = item("dataGroup");
    const auto factory = [&](const char* name) { return dataGroup.property(name).value<QQmlComponent*>(); };
    // Without this difference the list of factories checked at the end would say nothing about
    // which button got which.
    ASSERT_NE(factory("firstButton"), factory("middleButton"));
    EXPECT_EQ(factory("lastButton"), factory("middleButton")) << "the bar has no last button of its own";
    QList<QQmlComponent*> madeBy;
    for (const char* code : {"52", "53", "54"}) {
        const QString button = QString("module") + code;
        // The parent of a button is the loader that made it, and its sourceComponent tells which
        // factory was used.
        madeBy.append(item(button).parentItem()->property("sourceComponent").value<QQmlComponent*>());
        // QML adds an ending of its own to the class names of types defined in QML, so just the
        // beginning is compared.
        EXPECT_THAT(item(button).metaObject()->className(), testing::StartsWith("LoginButtonBarButtonSkin"));
        EXPECT_EQ(textOf(button + "/labelDisplay"), QString("Module ") + code);
        EXPECT_EQ(sees(button + "/iconDisplay"), code == QString("53")) << "the chosen module's tick";
    }
    EXPECT_THAT(madeBy, testing::ElementsAre(factory("firstButton"), factory("middleButton"),
                                             factory("middleButton")));
    EXPECT_EQ(item("module53").state(), "upAndSelected");
    EXPECT_DOUBLE_EQ(item("module52").width(), item("module54").width()) << "alike";
}

TEST(BrandingImage, IsPlacedByItsAlignmentAndPaddings)
{
    // The image is 100 by 50 at (1, 2), in a space of 1000 by 600. Right with padding 10 gives x =
    // 1000 - 100 - 10 = 890. Top and bottom keep a further 40 free: 0 + 40 = 40, and 600 - 50 - 5
    // - 40 = 505. Centred gives (1000 - 100) / 2 = 450 and (600 - 50) / 2 = 275, in either
    // spelling. "middle" is no known alignment, so the image stays at (1, 2) and its padding has
    // no effect.
    for (const auto& [attributes, expected] :
         {std::pair("padding='10' paddingTop='0' verticalAlign='top' horizontalAlign='right'",
                    QPointF(890, 40)),
          {"padding='5' verticalAlign='bottom' horizontalAlign='left'", {5, 505}},
          {"verticalAlign='centre' horizontalAlign='center'", {450, 275}},
          {"padding='9' verticalAlign='middle'", {1, 2}}}) {
        const xml::Node image = xml::parse(QString("<image %1/>").arg(attributes));
        EXPECT_EQ(lumio::placeBrandingImage(image, {1, 2, 100, 50}, {1000, 600}), expected);
    }
}

} // namespace
