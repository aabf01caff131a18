#include "app/tolva/view/account/AccountView.h"
#include "framework/common/model/LoginProxy.h"
#include "tests/journeys/zones/ZonesTest.h"

namespace tolva {
namespace {

class AccountPage : public ZonesTest {
protected:
    void openProfile()
    {
        tap("myProfileViewNavigatorTab");
        settle();
    }
};

TEST_F(AccountPage, Smoke)
{
    signIn(MEI);
    openProfile();
    screenshot("profile-smoke");
}

} // namespace
} // namespace tolva
