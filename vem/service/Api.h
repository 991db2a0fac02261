#pragma once

#include "service/Edition.h"
#include "service/Settings.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// What vem-dienst answers, as a plain function from a request to a response: the routes,
// their parameters, their errors and the origins allowed to call. The server hands each
// request here with the edition it began on.
namespace Dienst {

enum class Route {
    Page,
    Suggesties,
    Zoek,
    Opleiding,
    Code,
    Coderen,
    Editie,
    Healthz,
    Readyz,
    Metrics,
    Other
};
inline constexpr size_t kRouteCount = 11;
// The route's name as the metrics label it ("/v1/opleidingen/{nummer}").
std::string_view RouteName(Route route);
Route RouteOf(std::string_view path);

struct Request {
    std::string method;
    std::string target;      // path and query, as sent
    std::string origin;      // the Origin header; empty when none
    std::string contentType; // the Content-Type header
    std::string body;
};

struct Response {
    int status = 200;
    std::string contentType = "application/json; charset=utf-8";
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;
};

// An error answer: {"fout":{"code":..,"nl":..,"en":..}}, the texts naming the problem.
Response ErrorResponse(int status, std::string_view code, std::string_view dutch, std::string_view english);

struct Service {
    const Limits& limits;
    const std::vector<std::string>& origins;
    std::shared_ptr<const Edition> edition; // nothing while the first edition loads
    bool draining = false;                  // stopping: not ready for new work
    std::function<std::string()> metrics;   // the Prometheus text, for /metrics
};

Route RouteOfRequest(const Request& request);
Response Answer(const Service& service, const Request& request);

} // namespace Dienst
