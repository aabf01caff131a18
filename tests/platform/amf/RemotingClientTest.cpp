/*
 * Checks over real sockets that a remoting call is answered over plain HTTP, and that over HTTPS
 * it ends in a transport fault when the server cannot speak TLS or shows a certificate nobody
 * vouches for. One helper makes the call and turns either callback into a short text. A small TLS
 * server with a forged answer plays the impostor, and a client that ignores certificate errors
 * first proves that this answer can be heard.
 */
#include "platform/amf/RemotingClient.h"
#include "devserver/TestServer.h"
#include "platform/amf/Envelope.h"
#include "platform/net/NetworkHttp.h"
#include "tests/support/Paths.h"
#include "tests/support/Testing.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QSslKey>
#include <QSslServer>
#include <QTemporaryDir>

namespace amf {
namespace {

/// Answers every request over TLS with a certificate that nobody has signed.
class SelfSignedServer {
public:
    SelfSignedServer()
    {
        // Makes a fresh key and certificate for each server, valid for one day, so no key has to
        // be stored. It needs the openssl program.
        QProcess openssl;
        openssl.setWorkingDirectory(m_folder.path());
        openssl.start("openssl", {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
                                  "-nodes", "-keyout", "key.pem", "-out", "certificate.pem", "-days", "1",
                                  "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1"});
        EXPECT_TRUE(openssl.waitForFinished(60'000) && openssl.exitCode() == 0)
            << openssl.readAllStandardError().toStdString();

        QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
        configuration.setLocalCertificate(
            QSslCertificate::fromPath(m_folder.filePath("certificate.pem")).value(0));
        QFile key(m_folder.filePath("key.pem"));
        key.open(QIODevice::ReadOnly);
        configuration.setPrivateKey(QSslKey(&key, QSsl::Ec));
        // Must be set before the server listens, so that the first connection already finds the
        // certificate.
        m_server.setSslConfiguration(configuration);

        // Counts when a handshake starts, so a client that then turns the certificate down is
        // counted as well.
        QObject::connect(&m_server, &QSslServer::startedEncryptionHandshake, [this] { ++handshakes; });
        QObject::connect(&m_server, &QTcpServer::pendingConnectionAvailable, [this] {
            QTcpSocket* socket = m_server.nextPendingConnection();
            // The socket is also the context, so the handler goes away with it. The request is not
            // parsed: whatever arrives gets the same answer.
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket] {
                // The target answers the first call of a client, "/1", so a client that got this
                // far would take it for its own result.
                const QByteArray body =
                    Envelope{.messages = {{.target = "/1/onResult", .response = "null", .body = "spoofed"}}}
                        .encode();
                socket->write("HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Type: application/x-amf\r\n"
                              "Content-Length: " +
                              QByteArray::number(body.size()) + "\r\n\r\n" + body);
                socket->disconnectFromHost();
            });
        });
        EXPECT_TRUE(m_server.listen(QHostAddress::LocalHost));
    }

    // The host must be the address written into the certificate. The missing signature is then the
    // one thing wrong with it.
    QUrl url() const { return QUrl(QString("https://127.0.0.1:%1/gateway.php").arg(m_server.serverPort())); }

    int handshakes = 0;

private:
    QTemporaryDir m_folder;
    QSslServer m_server;
};

/// The result as text, or "fault " and the fault's code.
QString outcomeOf(net::Http& http, const QUrl& gateway)
{
    QObject owner;
    // Stays empty until one of the two callbacks has run, which is how the wait below knows that
    // an answer came.
    std::optional<QString> outcome;
    // The client is a temporary and gone at the end of this statement, so the answer arrives after
    // it; the HTTP object and the owner live on.
    RemotingClient(http, {.gateway = gateway, .destination = "amfphp", .source = "TOLVAService"})
        .call(
            "getCopy", Array{"EN", "52", 128, 2}, &owner,
            [&](const Value& result) { outcome = result.toString().left(6); },
            [&](const Fault& fault) { outcome = "fault " + fault.code; });
    EXPECT_TRUE(support::waitUntil([&] { return outcome.has_value(); }));
    return outcome.value_or("no answer");
}

TEST(RemotingClient, GoesOverTlsWhateverTheCaseOfItsSchemeAndNeverPastAnUntrustedCertificate)
{
    devserver::TestServer plain(devserver::TestServer::quickOptions(support::sourcePath("sample")));
    net::NetworkHttp http;
    const auto gateway = [&](const QString& scheme) {
        // Keeps what follows the first colon, port included, so only the scheme changes and its
        // case reaches the client as written.
        return QUrl(scheme + ":" + plain.url("/gateway/gateway.php").section(':', 1));
    };
    for (const char* scheme : {"http", "HTTP"})
        EXPECT_EQ(outcomeOf(http, gateway(scheme)), "<copy>") << scheme;
    for (const char* scheme : {"https", "HTTPS", "hTTpS"}) {
        EXPECT_EQ(outcomeOf(http, gateway(scheme)), QString("fault ") + Fault::TRANSPORT)
            << scheme << ": a plain server cannot answer TLS";
    }

    SelfSignedServer impostor;
    // Whoever ignored the certificate would hear it.
    QNetworkAccessManager careless;
    QNetworkReply* reply = careless.post(QNetworkRequest(impostor.url()), QByteArray());
    // Has to come before events are processed, since the certificate errors arise during the
    // handshake.
    reply->ignoreSslErrors();
    EXPECT_TRUE(support::waitUntil([&] { return reply->isFinished(); }));
    // Shows that the impostor works and answers. Without this, the fault below could just as well
    // come from a broken server.
    EXPECT_EQ(reply->error(), QNetworkReply::NoError) << qPrintable(reply->errorString());

    EXPECT_EQ(outcomeOf(http, impostor.url()), QString("fault ") + Fault::TRANSPORT);
    // One handshake for the careless client and one for the client under test: it did reach the
    // impostor, gave up there and did not try again.
    EXPECT_EQ(impostor.handshakes, 2);
}

} // namespace
} // namespace amf
