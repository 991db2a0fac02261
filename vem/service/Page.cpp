#include "service/Page.h"

#include <QFile>

// Outside any namespace, as Qt's resource macro wants.
static void InitPageResource() {
    Q_INIT_RESOURCE(page);
}

namespace Dienst {

namespace {

struct PageFile {
    std::string_view path;
    const char* resource;
    const char* contentType;
};

constexpr PageFile kFiles[] = {
    {"/", ":/page/index.html", "text/html; charset=utf-8"},
    {"/vem-dienst.js", ":/page/vem-dienst.js", "text/javascript; charset=utf-8"},
    {"/vem-dienst.css", ":/page/vem-dienst.css", "text/css; charset=utf-8"},
};

const PageFile* FileOf(std::string_view path) {
    path = path.substr(0, path.find('?'));
    for (const PageFile& file : kFiles)
        if (file.path == path)
            return &file;
    return nullptr;
}

std::string HtmlEscaped(std::string_view text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::string Joined(const std::vector<std::string>& origins) {
    std::string out;
    for (const std::string& origin : origins)
        out += (out.empty() ? "" : " ") + origin;
    return out;
}

} // namespace

bool IsPagePath(std::string_view path) {
    return FileOf(path) != nullptr;
}

Response PageResponse(std::string_view target, const std::vector<std::string>& origins) {
    static const bool initialised = (InitPageResource(), true);
    (void)initialised;
    const PageFile& file = *FileOf(target);
    QFile resource(file.resource);
    if (!resource.open(QIODevice::ReadOnly))
        return ErrorResponse(500, "pagina_ontbreekt", "De pagina is niet in het programma meegebouwd.",
                             "The page was not built into the program.");
    Response r;
    r.contentType = file.contentType;
    r.body = resource.readAll().toStdString();
    if (file.path == "/") {
        const size_t at = r.body.find("%HERKOMSTEN%");
        if (at != std::string::npos)
            r.body.replace(at, 12, HtmlEscaped(Joined(origins)));
    }
    r.headers.emplace_back("Content-Security-Policy",
                           "default-src 'none'; script-src 'self'; style-src 'self'; "
                           "connect-src 'self'; frame-ancestors 'self'" +
                               (origins.empty() ? "" : " " + Joined(origins)));
    r.headers.emplace_back("Referrer-Policy", "no-referrer");
    return r;
}

} // namespace Dienst
