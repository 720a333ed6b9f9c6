// The real web client against a TLS server on the loopback whose certificate
// nobody vouches for: the answer must not be taken.
#include <atomic>
#include <memory>
#include <string>
#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <openssl/evp.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <gtest/gtest.h>

#include "platform/services/CurlWebFetcher.h"

namespace {

using Clave = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Certificado = std::unique_ptr<X509, decltype(&X509_free)>;
using Contexto = std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)>;

// A certificate for 127.0.0.1 that signs itself: right name, no trust.
Certificado propio(EVP_PKEY* clave) {
    Certificado c(X509_new(), &X509_free);
    // The version field counts from zero, so 2 means X.509 v3, which the extension added below
    // needs.
    X509_set_version(c.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(c.get()), 1);
    // Valid from an hour ago to an hour from now, so that the dates give no reason for a refusal.
    X509_gmtime_adj(X509_getm_notBefore(c.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(c.get()), 3600);
    X509_set_pubkey(c.get(), clave);
    // This points into the certificate, which keeps ownership, so it is not freed here.
    X509_NAME* nombre = X509_get_subject_name(c.get());
    X509_NAME_add_entry_by_txt(nombre, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1,
                               -1, 0);
    // Issuer and subject are the same name, which together with signing by its own key makes it
    // self-signed.
    X509_set_issuer_name(c.get(), nombre);
    X509V3_CTX v3;
    X509V3_set_ctx_nodb(&v3);
    X509V3_set_ctx(&v3, c.get(), c.get(), nullptr, nullptr, 0);
    // Clients check an IP address against this extension. With it the name matches, so the missing
    // trust is the one thing left to refuse.
    if (X509_EXTENSION* san = X509V3_EXT_conf_nid(nullptr, &v3, NID_subject_alt_name, "IP:127.0.0.1")) {
        // The certificate takes a copy, so the extension is still ours to free.
        X509_add_ext(c.get(), san, -1);
        X509_EXTENSION_free(san);
    }
    // Signing comes last because the signature covers everything set above.
    X509_sign(c.get(), clave, EVP_sha256());
    return c;
}

// Serves one connection over TLS and, if the handshake is completed, answers
// any request with a document the region query would read as "false".
class ServidorTls {
public:
    // Any step that fails returns early with port_ still 0 and no thread started; the test checks
    // the port before it goes on.
    ServidorTls() : clave_(EVP_EC_gen("P-256"), &EVP_PKEY_free), certificado_(nullptr, &X509_free),
                    contexto_(SSL_CTX_new(TLS_server_method()), &SSL_CTX_free) {
        if (!clave_ || !contexto_) return;
        certificado_ = propio(clave_.get());
        if (SSL_CTX_use_certificate(contexto_.get(), certificado_.get()) != 1 ||
            SSL_CTX_use_PrivateKey(contexto_.get(), clave_.get()) != 1)
            return;
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // The address was zeroed and no port set, so the system picks a free one, which is read
        // back below. Listening starts before the port is made known, so a client that connects
        // early waits in the queue.
        if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(fd_, 1) != 0) return;
        socklen_t n = sizeof a;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &n);
        port_ = ntohs(a.sin_port);
        // Started last, since servir() uses the socket and the context from the other thread.
        hilo_ = std::thread([this] { servir(); });
    }
    ~ServidorTls() {
        // The thread must end before the socket is closed and the context freed.
        esperar();
        if (fd_ >= 0) ::close(fd_);
    }
    // Until the one connection has been served.
    void esperar() {
        // Not joinable if it was never started or has been joined already, so the test may wait
        // and the destructor wait again.
        if (hilo_.joinable()) hilo_.join();
    }
    int port() const { return port_; }
    bool conectaron() const { return conectaron_; }
    bool respondio() const { return respondio_; }

private:
    void servir() {
        pollfd p{fd_, POLLIN, 0};
        // The ten-second limit keeps esperar() from hanging when nobody connects.
        if (::poll(&p, 1, 10000) != 1) return;  // no client at all: the test fails on its own
        const int c = ::accept(fd_, nullptr, nullptr);
        if (c < 0) return;
        conectaron_ = true;
        // Bounds each read too, so a client that connects and falls silent does not hold the
        // thread.
        timeval espera{10, 0};
        ::setsockopt(c, SOL_SOCKET, SO_RCVTIMEO, &espera, sizeof espera);
        SSL* ssl = SSL_new(contexto_.get());
        SSL_set_fd(ssl, c);
        // Fails when the client breaks off over the certificate, and then no request is read and
        // respondio_ stays false.
        if (SSL_accept(ssl) == 1) {
            char pedido[2048];
            if (SSL_read(ssl, pedido, sizeof pedido) > 0) {
                const std::string cuerpo = R"({"is_request_in_eea_or_unknown": false})";
                const std::string respuesta = "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(cuerpo.size()) +
                                              "\r\nConnection: close\r\n\r\n" + cuerpo;
                // Set only once an answer has been written, so it shows whether the client went
                // past the handshake.
                respondio_ = SSL_write(ssl, respuesta.data(), static_cast<int>(respuesta.size())) > 0;
                SSL_shutdown(ssl);
            }
        }
        SSL_free(ssl);
        ::close(c);
    }

    Clave clave_;
    Certificado certificado_;
    Contexto contexto_;
    int fd_ = -1;
    int port_ = 0;
    // Written by the server's thread and read from the test's, hence atomic.
    std::atomic<bool> conectaron_{false}, respondio_{false};
    std::thread hilo_;
};

TEST(ClienteReal, APeerWhoseCertificateNobodyVouchesForIsRefused) {
    ServidorTls servidor;
    ASSERT_GT(servidor.port(), 0) << "the loopback server could not start";
    platform::CurlWebFetcher cliente;
    platform::WebLimits limites;
    // The client gets limits of its own, so a stalled handshake ends as an error and not as a hung
    // test.
    limites.connectTimeoutMs = 5000;
    limites.totalTimeoutMs = 10000;
    const auto respuesta =
        cliente.fetchText("https://127.0.0.1:" + std::to_string(servidor.port()) + "/getconfig/pubvendors", limites);
    EXPECT_FALSE(respuesta.ok) << respuesta.body;
    EXPECT_TRUE(respuesta.body.empty());
    // The reason matters: a refused connection or a timeout would also give no body, but would
    // prove nothing about certificates.
    EXPECT_NE(respuesta.error.find("certificate"), std::string::npos) << respuesta.error;
    // Waiting first makes the flags final. Read sooner, respondio() could be false just because
    // the server had not got that far.
    servidor.esperar();
    EXPECT_TRUE(servidor.conectaron()) << "it did try";
    EXPECT_FALSE(servidor.respondio()) << "the handshake was not completed, so no request was sent";
}

}  // namespace
