#include "service/Server.h"

#include "service/Api.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include <array>
#include <chrono>
#include <csignal>
#include <vector>

namespace Dienst {

namespace net = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = net::ip::tcp;

struct Server::Io {
    explicit Io(unsigned threads)
        : context(static_cast<int>(threads))
        , acceptor(context)
        , signalSet(context)
        , watch(context)
        , stop(context) {}
    net::io_context context;
    tcp::acceptor acceptor;
    net::signal_set signalSet;
    net::steady_timer watch;
    net::steady_timer stop;
    unsigned threads = 1;
};

namespace {

constexpr auto kWatchEvery = std::chrono::seconds(2);
constexpr auto kStopGrace = std::chrono::seconds(5);
constexpr auto kDrainTime = std::chrono::seconds(1);
constexpr size_t kDrainBytes = 1 << 20;

using Clock = std::chrono::steady_clock;

http::response<http::string_body> ToBeast(Response r, unsigned version, bool keepAlive, bool head) {
    http::response<http::string_body> out{static_cast<http::status>(r.status), version};
    out.set(http::field::server, "vem-dienst");
    if (!r.contentType.empty())
        out.set(http::field::content_type, r.contentType);
    for (const auto& [name, value] : r.headers)
        out.set(name, value);
    out.keep_alive(keepAlive);
    out.body() = std::move(r.body);
    out.prepare_payload();
    if (head)
        out.body().clear();
    return out;
}

Response TransportError(const beast::error_code& error, const Limits& limits) {
    if (error == http::error::header_limit)
        return ErrorResponse(
            431, "kop_te_groot",
            "De kop van het verzoek is groter dan " + std::to_string(limits.maxHeader) + " bytes.",
            "The request header is larger than " + std::to_string(limits.maxHeader) + " bytes.");
    if (error == http::error::body_limit)
        return ErrorResponse(413, "inhoud_te_groot",
                             "De inhoud van het verzoek is groter dan " + std::to_string(limits.maxBody) +
                                 " bytes.",
                             "The request body is larger than " + std::to_string(limits.maxBody) + " bytes.");
    return ErrorResponse(400, "ongeldig_verzoek", "Het verzoek is geen geldig HTTP/1.1-verzoek.",
                         "The request is not a valid HTTP/1.1 request.");
}

} // namespace

// One connection: requests read one after another within the limits, each answered before
// the next is read.
class Server::Session : public std::enable_shared_from_this<Session> {
public:
    Session(Server& server, tcp::socket socket)
        : mServer(server)
        , mStream(std::move(socket)) {
        mServer.mMetrics.ConnectionOpened();
    }
    ~Session() { mServer.mMetrics.ConnectionClosed(); }

    void Read() {
        const Limits& limits = mServer.mSettings.limits;
        mParser.emplace();
        mParser->header_limit(static_cast<std::uint32_t>(limits.maxHeader));
        mParser->body_limit(limits.maxBody);
        mStream.expires_after(limits.idle);
        http::async_read(
            mStream, mBuffer, *mParser,
            [self = shared_from_this()](beast::error_code error, size_t) { self->OnRead(error); });
    }

    // Refuses the connection at the limit: one answer, then closed.
    void Refuse() {
        mServer.mMetrics.ConnectionRefused();
        Write(ErrorResponse(503, "te_veel_verbindingen",
                            "De dienst heeft al het hoogste aantal verbindingen open.",
                            "The service has the greatest number of connections open already."),
              11, false, false);
    }

private:
    void OnRead(const beast::error_code& error) {
        if (error == http::error::end_of_stream || error == beast::error::timeout ||
            error == net::error::operation_aborted || error == net::error::connection_reset ||
            error == net::error::eof)
            return Close();
        const Limits& limits = mServer.mSettings.limits;
        if (error) {
            mServer.mMetrics.Started();
            mServer.mMetrics.Finished(Route::Other, TransportError(error, limits).status, {});
            return Write(TransportError(error, limits), 11, false, false);
        }
        const auto started = Clock::now();
        const auto& message = mParser->get();
        Request request;
        request.method = std::string(message.method_string());
        request.target = std::string(message.target());
        request.origin = std::string(message[http::field::origin]);
        request.contentType = std::string(message[http::field::content_type]);
        request.body = std::move(mParser->get().body());
        const Route route = RouteOfRequest(request);
        mServer.mMetrics.Started();
        Response response;
        if (request.target.size() > limits.maxTarget) {
            response = ErrorResponse(
                414, "adres_te_lang",
                "Het adres van het verzoek is langer dan " + std::to_string(limits.maxTarget) + " bytes.",
                "The request target is longer than " + std::to_string(limits.maxTarget) + " bytes.");
        } else {
            const Service service{
                limits, mServer.mSettings.origins, mServer.Current(), mServer.mDraining.load(), [this] {
                    const auto edition = mServer.Current();
                    return mServer.mMetrics.Text(edition ? edition->classification.Count() : 0);
                }};
            try {
                response = Answer(service, request);
            } catch (const std::exception& e) {
                mServer.mLog("Fout bij " + request.method + " " + std::string(RouteName(route)) + ": " +
                             e.what());
                response = ErrorResponse(500, "interne_fout", "De dienst kon dit verzoek niet beantwoorden.",
                                         "The service could not answer this request.");
            }
        }
        mServer.mMetrics.Finished(route, response.status, Clock::now() - started);
        const bool keepAlive = message.keep_alive() && !mServer.mDraining.load();
        Write(std::move(response), message.version(), keepAlive, message.method() == http::verb::head);
    }

    void Write(Response response, unsigned version, bool keepAlive, bool head) {
        mResponse = ToBeast(std::move(response), version, keepAlive, head);
        mStream.expires_after(mServer.mSettings.limits.idle);
        http::async_write(mStream, mResponse,
                          [self = shared_from_this(), keepAlive](beast::error_code error, size_t) {
                              if (!error && keepAlive)
                                  self->Read();
                              else
                                  self->Close();
                          });
    }

    // Ends the connection as the client can read the last answer: the sending side is shut,
    // and what the client still sends (a refused body) is read and dropped for a moment, so
    // that closing does not reset the connection under the answer.
    void Close() {
        beast::error_code ignored;
        (void)mStream.socket().shutdown(tcp::socket::shutdown_send, ignored);
        mDrainUntil = Clock::now() + kDrainTime;
        mDiscard =
            std::make_unique<std::array<char, 4096>>(); // only while closing: idle connections hold none
        Drain(0);
    }

    void Drain(size_t drained) {
        if (drained > kDrainBytes || Clock::now() >= mDrainUntil)
            return;
        mStream.expires_at(mDrainUntil);
        mStream.async_read_some(net::buffer(*mDiscard),
                                [self = shared_from_this(), drained](beast::error_code error, size_t n) {
                                    if (!error)
                                        self->Drain(drained + n);
                                });
    }

    Server& mServer;
    beast::tcp_stream mStream;
    beast::flat_buffer mBuffer;
    std::optional<http::request_parser<http::string_body>> mParser;
    http::response<http::string_body> mResponse;
    Clock::time_point mDrainUntil;
    std::unique_ptr<std::array<char, 4096>> mDiscard;
};

Server::Server(Settings settings, Log log, bool handleSignals)
    : mSettings(std::move(settings))
    , mLog(std::move(log)) {
    const unsigned threads =
        mSettings.threads ? mSettings.threads : std::max(1u, std::thread::hardware_concurrency());
    mIo = std::make_unique<Io>(threads);
    mIo->threads = threads;
    beast::error_code error;
    const auto address = net::ip::make_address(mSettings.host, error);
    if (error)
        throw std::runtime_error("Het adres '" + mSettings.host + "' is geen IP-adres.");
    const tcp::endpoint endpoint(address, mSettings.port);
    auto& acceptor = mIo->acceptor;
    if (acceptor.open(endpoint.protocol(), error) ||
        acceptor.set_option(net::socket_base::reuse_address(true), error) || acceptor.bind(endpoint, error) ||
        acceptor.listen(net::socket_base::max_listen_connections, error))
        throw std::runtime_error("De dienst kan niet luisteren op " + mSettings.host + ":" +
                                 std::to_string(mSettings.port) + ": " + error.message() + ".");
    if (handleSignals) {
        mIo->signalSet.add(SIGHUP);
        mIo->signalSet.add(SIGTERM);
        mIo->signalSet.add(SIGINT);
    }
}

Server::~Server() {
    std::lock_guard lock(mLoaderLock);
    if (mLoader.joinable())
        mLoader.join();
}

uint16_t Server::Port() const {
    return mIo->acceptor.local_endpoint().port();
}

std::shared_ptr<const Edition> Server::Current() const {
    std::lock_guard lock(mEditionLock);
    return mEdition;
}

void Server::Accept() {
    mIo->acceptor.async_accept(
        net::make_strand(mIo->context), [this](beast::error_code error, tcp::socket socket) {
            if (error == net::error::operation_aborted || !mIo->acceptor.is_open())
                return;
            if (!error) {
                auto session = std::make_shared<Session>(*this, std::move(socket));
                if (static_cast<size_t>(mMetrics.Connections()) > mSettings.limits.maxConnections)
                    session->Refuse();
                else
                    session->Read();
            }
            Accept();
        });
}

void Server::Load(bool first) {
    const auto started = Clock::now();
    try {
        const std::string fingerprint = FolderFingerprint();
        auto edition = LoadEdition([this](const std::string& notice) { mLog(notice); });
        {
            std::lock_guard lock(mEditionLock);
            mEdition = std::move(edition);
        }
        const auto took = std::chrono::duration<double>(Clock::now() - started).count();
        const auto e = Current();
        mLog((first ? "Editie geladen: " : "Nieuwe editie geladen: ") + e->name + ", " +
             std::to_string(e->classification.Count()) + " opleidingen, in " +
             std::to_string(took).substr(0, 5) + " s.");
        {
            std::lock_guard lock(mWatchLock);
            mFingerprint = fingerprint;
        }
        if (!first)
            mMetrics.Reloaded(true);
    } catch (const std::exception& e) {
        if (first) {
            mLog(std::string("De programmamap laadt niet: ") + e.what() + " De dienst stopt.");
            mFirstFailed = true;
            Stop();
        } else {
            mLog(std::string("De nieuwe editie laadt niet: ") + e.what() +
                 " De vorige editie blijft antwoorden.");
            mMetrics.Reloaded(false);
        }
    }
}

void Server::Reload() {
    if (mLoading.exchange(true)) {
        mLoadAgain = true;
        return;
    }
    const bool first = !Current();
    std::lock_guard lock(mLoaderLock);
    if (mLoader.joinable())
        mLoader.join();
    mLoader = std::thread([this, first] {
        bool again = false;
        do {
            mLoadAgain = false;
            Load(first && !again);
            again = mLoadAgain.load();
        } while (again && !mFirstFailed);
        mLoading = false;
    });
}

void Server::WatchFolder() {
    mIo->watch.expires_after(kWatchEvery);
    mIo->watch.async_wait([this](beast::error_code error) {
        if (error)
            return;
        const std::string now = FolderFingerprint();
        std::unique_lock lock(mWatchLock);
        // Loaded when the change has stood still for one look, so that a folder being copied
        // is not loaded half-way.
        if (!now.empty() && now != mFingerprint && now == mSeen && !mFingerprint.empty() && !mLoading) {
            mLog("De programmamap is veranderd; de nieuwe editie wordt geladen.");
            mFingerprint = now;
            lock.unlock();
            Reload();
            lock.lock();
        }
        mSeen = now;
        lock.unlock();
        WatchFolder();
    });
}

void Server::Stop() {
    net::post(mIo->context, [this] {
        if (mDraining.exchange(true))
            return;
        beast::error_code ignored;
        (void)mIo->acceptor.close(ignored);
        (void)mIo->signalSet.cancel(ignored);
        mIo->watch.cancel();
        FinishInFlight(Clock::now() + kStopGrace);
    });
}

// The requests in flight finish (at most until the deadline); idle connections end with
// the context.
void Server::FinishInFlight(std::chrono::steady_clock::time_point deadline) {
    if (mMetrics.InFlight() == 0 || Clock::now() >= deadline) {
        mIo->context.stop();
        return;
    }
    mIo->stop.expires_after(std::chrono::milliseconds(20));
    mIo->stop.async_wait([this, deadline](beast::error_code) { FinishInFlight(deadline); });
}

bool Server::Run() {
    std::function<void()> onSignal;
    onSignal = [this, &onSignal] {
        mIo->signalSet.async_wait([this, &onSignal](beast::error_code error, int signal) {
            if (error)
                return;
            if (signal == SIGHUP) {
                mLog("SIGHUP: de programmamap wordt opnieuw geladen.");
                Reload();
                onSignal();
            } else {
                mLog("Gestopt op signaal " + std::to_string(signal) +
                     "; lopende verzoeken worden afgemaakt.");
                Stop();
            }
        });
    };
    onSignal();
    Accept();
    Reload();
    if (mSettings.watch)
        WatchFolder();
    std::vector<std::thread> threads;
    for (unsigned i = 1; i < mIo->threads; ++i)
        threads.emplace_back([this] { mIo->context.run(); });
    mIo->context.run();
    for (std::thread& thread : threads)
        thread.join();
    std::lock_guard lock(mLoaderLock);
    if (mLoader.joinable())
        mLoader.join();
    return !mFirstFailed;
}

} // namespace Dienst
