#pragma once

#include "platform/mvc/Notifier.h"

namespace lumio {

class Href;

/// The base of the commands for menu items that are not exercises: opening one counts as having done it.
class ItemShowCommand : public mvc::Command {
protected:
    static void writeScoreFor(const Href& href);
};

/// Opens the document in the browser.
class PdfShowCommand final : public ItemShowCommand {
    void execute(const mvc::Notification& note) override;
};

/// Shows nothing itself.
class ImageShowCommand final : public ItemShowCommand {
    void execute(const mvc::Notification& note) override;
};

} // namespace lumio
