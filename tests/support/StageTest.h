#pragma once

#include "platform/ui/Slot.h"
#include "tests/support/Driver.h"

namespace support {

/// An empty stage with the application's style sheet, for components that need no facade.
class StageTest : public testing::Test, public Driver {
protected:
    StageTest();

    ui::Stage& stage() const override { return *m_stage; }
    FakeDevice& fakeDevice() override { return device; }

    /// Adopts `item` and puts it on the stage.
    template <class Item>
    Item& show(Item* item)
    {
        item->setParent(m_page);
        item->setParentItem(m_page);
        flush();
        return *item;
    }
    /// Shows QML that needs no imports of its own.
    QQuickItem& showQml(const QString& source) { return show(createQml(source)); }

    FakeDevice device;

private:
    std::unique_ptr<ui::Stage> m_stage;
    QQuickItem* m_page;
};

} // namespace support
