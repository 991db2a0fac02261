#pragma once

// A client of the service on the loopback, for the tests: plain requests through Beast, and
// raw bytes where a test must send what no well-behaved client sends.

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include <chrono>
#include <string>
#include <string_view>

namespace LoopbackClient {

namespace net = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = net::ip::tcp;

struct Reply {
    int status = 0; // 0: the connection ended without an answer
    std::string body;
    http::fields headers;
};

class Connection {
public:
    explicit Connection(uint16_t port)
        : mStream(mContext) {
        mStream.expires_after(std::chrono::seconds(10));
        mStream.connect(tcp::endpoint(net::ip::make_address("127.0.0.1"), port));
    }

    void Send(std::string_view bytes) {
        mStream.expires_after(std::chrono::seconds(10));
        net::write(mStream, net::buffer(bytes.data(), bytes.size()));
    }

    Reply Receive(bool head = false) {
        mStream.expires_after(std::chrono::seconds(10));
        http::response_parser<http::string_body> parser;
        parser.skip(head);
        parser.body_limit(64 << 20);
        beast::error_code error;
        http::read(mStream, mBuffer, parser, error);
        if (error)
            return {};
        return {static_cast<int>(parser.get().result_int()), parser.get().body(), parser.get().base()};
    }

    Reply Get(const std::string& target, const std::string& method = "GET") {
        http::request<http::string_body> request{http::string_to_verb(method), target, 11};
        request.set(http::field::host, "127.0.0.1");
        request.keep_alive(true);
        mStream.expires_after(std::chrono::seconds(10));
        http::write(mStream, request);
        return Receive(method == "HEAD");
    }

    // True when the service closed the connection (it reads the end of the stream), waiting
    // at most `within`.
    bool ClosedWithin(std::chrono::milliseconds within) {
        mStream.expires_after(within);
        char byte;
        beast::error_code error;
        mStream.read_some(net::buffer(&byte, 1), error);
        return error == net::error::eof || error == net::error::connection_reset;
    }

private:
    net::io_context mContext;
    beast::tcp_stream mStream;
    beast::flat_buffer mBuffer;
};

} // namespace LoopbackClient
