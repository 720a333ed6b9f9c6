// The web client: what it fetches, and how the real one fails without any
// network (loopback listeners only).
#include <chrono>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/services/CurlWebFetcher.h"

using platform::CurlWebFetcher;
using platform::WebFetcher;
using platform::WebLimits;

namespace {

// A listening socket on the loopback that never answers; it tells whether anyone connected.
class Escucha {
public:
    // Binding to port 0 lets the system pick a free port, which getsockname then reads back. If
    // any step fails, port_ stays 0, so tests first assert that it is greater than 0.
    Escucha() {
        fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = 0;
        if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(fd_, 4) != 0) return;
        socklen_t n = sizeof a;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &n);
        port_ = ntohs(a.sin_port);
    }
    ~Escucha() {
        if (fd_ >= 0) ::close(fd_);
    }
    int port() const { return port_; }
    // The socket is non-blocking, so accept returns -1 at once when nobody has connected. The
    // system completes connections by itself and queues them, so a client that has already given
    // up is normally still seen here. Each call takes one connection off the queue.
    bool alguienConecto() {
        const int c = ::accept(fd_, nullptr, nullptr);
        if (c < 0) return false;
        ::close(c);
        return true;
    }

private:
    int fd_ = -1;
    int port_ = 0;
};

}  // namespace

TEST(Direcciones, OnlyHttpsAddressesOfPlainCharactersAreFetched) {
    // The scheme matches in either case but needs something after it. A space, even a leading one,
    // a line break or a byte outside ASCII rules out the whole address.
    struct Caso {
        const char* direccion;
        bool https;
    } casos[] = {
        {"https://example.test/getconfig/pubvendors", true},
        {"HTTPS://example.test/", true},
        {"http://example.test/", false},
        {"https://", false},
        {"ftp://example.test/", false},
        {"file:///etc/passwd", false},
        {" https://example.test/", false},
        {"https://example.test/a b", false},
        {"https://example.test/\n", false},
        {"https://ex\xc3\xa1mple.test/", false},
        {"", false},
    };
    for (const Caso& c : casos) EXPECT_EQ(WebFetcher::isHttpsAddress(c.direccion), c.https) << c.direccion;
    // The letters alone reach maxAddressLength, so with the scheme and host in front the address
    // is over the limit.
    EXPECT_FALSE(WebFetcher::isHttpsAddress("https://a.test/" + std::string(WebFetcher::maxAddressLength, 'a')));
}

// A piece is added whole or not at all. With a limit of 5, "abc" and "de" fill the body exactly
// and "f" is refused; six letters at once leave an empty body empty, not cut to five.
TEST(Direcciones, AnAnswerIsKeptOnlyUpToItsLimit) {
    std::string body;
    EXPECT_TRUE(WebFetcher::appendWithin(body, "abc", 5));
    EXPECT_TRUE(WebFetcher::appendWithin(body, "de", 5));
    EXPECT_FALSE(WebFetcher::appendWithin(body, "f", 5));
    EXPECT_EQ(body, "abcde");
    std::string other;
    EXPECT_FALSE(WebFetcher::appendWithin(other, std::string(6, 'x'), 5));
    EXPECT_TRUE(other.empty());
}

// The listener is real and reachable, so an empty queue afterwards shows that the refusal came
// from the address alone.
TEST(ClienteReal, APlainHttpAddressIsRefusedBeforeAnyConnection) {
    Escucha escucha;
    ASSERT_GT(escucha.port(), 0);
    CurlWebFetcher cliente;
    const auto respuesta = cliente.fetchText("http://127.0.0.1:" + std::to_string(escucha.port()) + "/", WebLimits{});
    EXPECT_FALSE(respuesta.ok);
    EXPECT_NE(respuesta.error.find("https"), std::string::npos) << respuesta.error;
    EXPECT_FALSE(escucha.alguienConecto());
}

TEST(ClienteReal, APeerThatNeverAnswersEndsAtTheTimeLimit) {
    Escucha escucha;
    ASSERT_GT(escucha.port(), 0);
    CurlWebFetcher cliente;
    WebLimits limites;
    // The system accepts the TCP connection on the listener's behalf, so the wait is for a TLS
    // reply that never comes, and the total limit of 300 ms has to end it.
    limites.connectTimeoutMs = 200;
    limites.totalTimeoutMs = 300;
    const auto inicio = std::chrono::steady_clock::now();
    const auto respuesta = cliente.fetchText("https://127.0.0.1:" + std::to_string(escucha.port()) + "/", limites);
    EXPECT_FALSE(respuesta.ok);
    // The first letter is left out so that both "Timeout" and "timeout" match.
    EXPECT_NE(respuesta.error.find("imeout"), std::string::npos) << respuesta.error;
    EXPECT_LT(std::chrono::steady_clock::now() - inicio, std::chrono::seconds(5)) << "bounded, not hung";
    EXPECT_TRUE(escucha.alguienConecto()) << "it did try, over https";
}

TEST(ClienteReal, AClosedPortIsAFailureWithItsReason) {
    int port = 0;
    {
        // Borrows a free port from the system and closes it at the end of the block, leaving a
        // port number on which this test no longer listens.
        Escucha cerrada;
        port = cerrada.port();
    }
    CurlWebFetcher cliente;
    const auto respuesta = cliente.fetchText("https://127.0.0.1:" + std::to_string(port) + "/", WebLimits{});
    EXPECT_FALSE(respuesta.ok);
    EXPECT_FALSE(respuesta.error.empty());
}
