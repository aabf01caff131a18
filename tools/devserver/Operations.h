#pragma once

#include "devserver/Backend.h"

/// The remote operations, which docs/server.md describes.
namespace devserver {

struct Call {
    QString operation;
    /// An array.
    amf::Value arguments;
    QString webSession;
    /// Filled in for the operations that need a sign-in.
    SignIn signIn;

    const amf::Value& argument(int index) const { return arguments.at(index); }
};

/// Thrown to answer with the fault that a copy text describes.
struct Refusal {
    QString copyId;
};

amf::Value getIPMatch(Backend& backend, const Call& call);
amf::Value getAccountSettings(Backend& backend, const Call& call);
amf::Value login(Backend& backend, const Call& call);
amf::Value logout(Backend& backend, const Call& call);
amf::Value addUser(Backend& backend, const Call& call);
amf::Value updateUser(Backend& backend, const Call& call);

amf::Value getCopy(Backend& backend, const Call& call);
amf::Value xhtmlLoad(Backend& backend, const Call& call);
amf::Value startSession(Backend& backend, const Call& call);
/// Also serves "stopSession": a session ends when it was last heard of.
amf::Value updateSession(Backend& backend, const Call& call);
amf::Value writeScore(Backend& backend, const Call& call);
amf::Value writeMemory(Backend& backend, const Call& call);
amf::Value getMemory(Backend& backend, const Call& call);
amf::Value getEveryoneSummary(Backend& backend, const Call& call);

} // namespace devserver
