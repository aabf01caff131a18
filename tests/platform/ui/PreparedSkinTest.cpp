/*
 * Checks that a skin can be requested before its view exists, and that the view gets it whether or
 * not compiling has finished. prepareSkin() starts the loading, show() puts a component on the
 * stage, and the component's skin is then inspected. Further tests cover the skin's size at its
 * creation and a class that has no skin.
 */
#include "platform/ui/SkinStyleSheet.h"
#include "platform/ui/SkinnableComponent.h"
#include "platform/ui/Stage.h"
#include "tests/support/StageTest.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QTemporaryDir>

namespace {

class PreparedSkin : public support::StageTest {
protected:
    ui::SkinnableComponent& showCover()
    {
        auto* cover = new ui::SkinnableComponent;
        cover->setStyleName("modalCover");
        return show(cover);
    }

    /// Whether the engine's loader thread still holds a file that it was asked for without waiting.
    bool isLoading(const QUrl& url)
    {
        // The engine shares loaded files between components, so the probe reports the state of the
        // earlier request. Without the asynchronous mode, loadUrl() could finish the loading
        // itself and hide that it was still under way.
        QQmlComponent probe(&stage().engine());
        probe.loadUrl(url, QQmlComponent::Asynchronous);
        return probe.isLoading();
    }
};

const QUrl COVER_SKIN("qrc:/qt/qml/Bandwise/Skins/kite/ModalCoverSkin.qml");

TEST_F(PreparedSkin, AViewMadeWhileItsSkinIsStillCompilingGetsItAtOnce)
{
    stage().prepareSkin(ui::SkinnableComponent::staticMetaObject, "modalCover");
    const ui::SkinnableComponent& cover = showCover();
    ASSERT_NE(cover.skin(), nullptr);
    // The base URL of the skin's context names the file that it was made from.
    EXPECT_EQ(qmlContext(cover.skin())->baseUrl(), COVER_SKIN);
}

TEST_F(PreparedSkin, IsCompiledWhileTheEventLoopRunsAndThenServesEveryView)
{
    stage().prepareSkin(ui::SkinnableComponent::staticMetaObject, "modalCover");
    while (isLoading(COVER_SKIN))
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);

    const ui::SkinnableComponent& first = showCover();
    const ui::SkinnableComponent& second = showCover();
    ASSERT_NE(first.skin(), nullptr);
    ASSERT_NE(second.skin(), nullptr);
    // The compiled file is shared, but each view has a skin object of its own.
    EXPECT_NE(first.skin(), second.skin());
}

TEST_F(PreparedSkin, IsLaidOutAtItsHostsSizeFromTheStart)
{
    QTemporaryDir folder;
    QFile file(folder.filePath("SizedSkin.qml"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The size is assigned once, on completion, and is no binding. A skin resized after its
    // creation would keep its first size here.
    file.write("import QtQuick\n"
               "Item {\n"
               "    required property QtObject host\n"
               "    property size sizeAtStart\n"
               "    Component.onCompleted: sizeAtStart = Qt.size(width, height)\n"
               "}\n");
    file.close();
    auto* rule = new ui::SkinRule;
    rule->setParent(&stage().styleSheet());
    // A rule made in C++ has no QML context, so it is given the one of the style sheet that it
    // joins.
    QQmlEngine::setContextForObject(rule, qmlContext(&stage().styleSheet()));
    rule->view = "ui::SkinnableComponent";
    rule->styleName = "sized";
    rule->skin = QUrl::fromLocalFile(file.fileName());
    auto rules = stage().styleSheet().ruleList();
    rules.append(&rules, rule);

    auto* component = new ui::SkinnableComponent;
    component->setStyleName("sized");
    // The size is set before the component is shown, so it is known when the skin is made.
    component->setSize({300, 200});
    const ui::SkinnableComponent& shown = show(component);
    ASSERT_NE(shown.skin(), nullptr);
    EXPECT_EQ(shown.skin()->property("sizeAtStart").toSizeF(), QSizeF(300, 200));
}

TEST_F(PreparedSkin, AClassWithoutASkinIsIgnored)
{
    EXPECT_NO_THROW(stage().prepareSkin(QObject::staticMetaObject));
    EXPECT_NE(showCover().skin(), nullptr);
}

} // namespace
