/*
 * Runs the development server from the command line: options are read, the server is built from
 * them, its address is printed and the event loop runs until it quits. A base::Error on the way to
 * that loop is printed to stderr and ends the process with a failure code.
 */
#include "devserver/Server.h"
#include "platform/base/Error.h"
#include "platform/base/Logger.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <iostream>

namespace {

devserver::Options readOptions(const QCoreApplication& application)
{
    const QCommandLineOption port("port", "The loopback port to listen on; 0 picks a free one.", "PORT",
                                  "8642");
    const QCommandLineOption content("content", "The folder to serve, laid out like sample/.", "DIR",
                                     "sample");
    const QCommandLineOption data("data", "Where learners and scores are kept; without it, in memory.",
                                  "DIR");

    QCommandLineParser parser;
    parser.setApplicationDescription("Stands in for the results server while Bandwise is developed.");
    parser.addHelpOption();
    parser.addOptions({port, content, data});
    // Prints the help or reports an unknown option and exits the process by itself, so the lines
    // below see only well-formed options.
    parser.process(application);

    bool isPort = false;
    // toUShort accepts 0 to 65535; "70000" or "abc" leaves isPort false.
    const quint16 number = parser.value(port).toUShort(&isPort);
    if (!isPort)
        throw base::Error(parser.value(port) + " is not a port");
    return {.contentFolder = parser.value(content), .dataFolder = parser.value(data), .port = number};
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    base::addConsoleLogTarget({"com.*"});
    try {
        devserver::Server server(readOptions(application));
        // The server's own address is printed because port 0 leaves the number open until it
        // listens; endl flushes it before exec blocks.
        std::cout << "Listening on " << server.url().toStdString() << std::endl;
        return QCoreApplication::exec();
    } catch (const base::Error& error) {
        std::cerr << "error: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
