#pragma once

#include "rules/paths/ProgramFolder.h"
#include "service/Api.h"
#include "service/Edition.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

#include <memory>
#include <string>

// The sample program folder loaded once as the service loads it.
inline std::shared_ptr<const Dienst::Edition> SampleEdition() {
    static const std::shared_ptr<const Dienst::Edition> edition = [] {
        SetProgramFolder(VEM_SAMPLE_DIR);
        auto loaded = Dienst::LoadEdition([](const std::string&) {});
        SetProgramFolder({});
        return loaded;
    }();
    return edition;
}

inline QJsonObject JsonOf(const std::string& body) {
    return QJsonDocument::fromJson(QByteArray::fromStdString(body)).object();
}

// The error code of an error answer; empty for any other body.
inline std::string ErrorCode(const std::string& body) {
    return JsonOf(body)["fout"].toObject()["code"].toString().toStdString();
}

inline std::string HeaderOf(const Dienst::Response& r, const std::string& name) {
    for (const auto& [key, value] : r.headers)
        if (key == name)
            return value;
    return {};
}
