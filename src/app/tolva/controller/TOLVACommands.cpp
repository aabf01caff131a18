/*
 * Holds the exam's start-up, which extends the framework's with a default course class and the
 * application's mediator, and the command that opens an address.
 */
#include "app/tolva/controller/TOLVACommands.h"

#include "app/tolva/TOLVAApplication.h"
#include "app/tolva/TOLVAApplicationMediator.h"
#include "app/tolva/TOLVANotifications.h"
#include "framework/lumio/LXNotifications.h"
#include "framework/lumio/model/DataProxy.h"
#include "framework/lumio/model/LumioProxy.h"
#include "platform/mvc/Facade.h"

namespace tolva {

void TOLVAStartupCommand::execute(const mvc::Notification& note)
{
    LumioStartupCommand::execute(note);

    // The menu is read when the function is called, not at this point of the start-up.
    proxy<lumio::DataProxy>().setDefaultFunction(lumio::DataProxy::CURRENT_COURSE_CLASS, [](mvc::Facade&) {
        return proxy<lumio::LumioProxy>().menu().child("course").attribute("class");
    });
    // Null for an object of another class too, which ends the start-up with an error.
    auto* application = qobject_cast<TOLVAApplication*>(note.body(lumio::LXNotifications::STARTUP));
    if (!application)
        throw base::Error("The exam starts only in its own application");
    facade().registerMediator(std::make_unique<TOLVAApplicationMediator>(*application));
}

void TOLVARegisterCommand::execute(const mvc::Notification& note)
{
    device().urlOpener->open(note.body(TOLVANotifications::TOLVA_REGISTER));
}

} // namespace tolva
