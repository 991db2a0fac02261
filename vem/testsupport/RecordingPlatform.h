#pragma once

#include "rules/platform/Platform.h"
#include "rules/text/Text.h"

#include <vemkern/VemError.h>

#include <deque>
#include <string>
#include <vector>

// A platform for tests: records every request and answers from queues the test fills.
// With an empty queue a message box answers with its first button (Ok or Yes), the
// save and folder dialogs are cancelled and opening a document succeeds (openSucceeds false: refused).
// failingMessages makes the next message boxes fail (raise) instead, as a platform that cannot show them
// would.
class RecordingPlatform final : public IPlatform {
public:
    struct Message {
        std::string text; // in Windows-1252 (what it lacks as "?")
        MsgButtons buttons;
        MsgIcon icon;
        std::string title;
        QString shown; // the text as shown, paths with every character
    };

    RecordingPlatform() { SetPlatform(this); }
    ~RecordingPlatform() override { SetPlatform(nullptr); }

    MsgAnswer MessageBox(const QString& text, MsgButtons buttons, MsgIcon icon,
                         const std::string& title) override {
        messages.push_back({FromQt(text), buttons, icon, title, text});
        if (failingMessages > 0) {
            --failingMessages;
            throw vemkern::VemError(kFailureNumber, "RecordingPlatform.MessageBox", "Kan geen venster tonen");
        }
        if (answers.empty())
            return buttons == MsgButtons::Ok ? MsgAnswer::Ok : MsgAnswer::Yes;
        MsgAnswer answer = answers.front();
        answers.pop_front();
        return answer;
    }

    std::optional<QString> SaveFileName(const SaveDialogRequest& request) override {
        saveRequests.push_back(request);
        if (saveAnswers.empty())
            return std::nullopt;
        const std::optional<QString> answer = saveAnswers.front();
        saveAnswers.pop_front();
        return answer ? std::optional<QString>(*answer) : std::nullopt;
    }

    std::optional<QString> OpenFileName(const OpenDialogRequest& request) override {
        openRequests.push_back(request);
        if (openAnswers.empty())
            return std::nullopt;
        const std::optional<QString> answer = openAnswers.front();
        openAnswers.pop_front();
        return answer;
    }

    // A refusal (of the kind refusal says) comes at once.
    void OpenDocument(const QString& path, DocumentRefused refused) override {
        openedDocuments.push_back(path);
        if (!openSucceeds)
            refused(refusal);
    }

    std::optional<QString> FolderName(const FolderDialogRequest& request) override {
        folderRequests.push_back(request);
        if (folderAnswers.empty())
            return std::nullopt;
        const std::optional<QString> answer = folderAnswers.front();
        folderAnswers.pop_front();
        return answer;
    }

    // With an empty queue the sample is drawn as offered.
    std::optional<SampleChoice> SampleChoiceFor(const SampleRequest& request) override {
        sampleRequests.push_back(request);
        if (sampleAnswers.empty())
            return SampleChoice{request.size, request.seed};
        const std::optional<SampleChoice> answer = sampleAnswers.front();
        sampleAnswers.pop_front();
        return answer;
    }

    // With an empty queue the offered column is taken.
    std::optional<size_t> AnswerColumnFor(const AnswerColumnRequest& request) override {
        columnRequests.push_back(request);
        if (columnAnswers.empty())
            return request.offered;
        const std::optional<size_t> answer = columnAnswers.front();
        columnAnswers.pop_front();
        return answer;
    }

    // A wait blocks, unless the test gives the one to use (the windows' painted wait).
    void Wait(const std::function<bool(std::chrono::milliseconds wait)>& done) override {
        ++waits;
        if (waiter)
            waiter(done);
        else
            IPlatform::Wait(done);
    }

    static constexpr int32_t kFailureNumber = 1234;

    std::deque<MsgAnswer> answers;
    int failingMessages = 0;
    std::deque<std::optional<QString>> saveAnswers;
    std::deque<std::optional<QString>> folderAnswers; // empty: the folder dialog is cancelled
    std::deque<std::optional<QString>> openAnswers;
    std::deque<std::optional<SampleChoice>> sampleAnswers; // nullopt: the sample dialog is cancelled
    std::deque<std::optional<size_t>> columnAnswers;       // nullopt: the column dialog is cancelled
    bool openSucceeds = true;
    DocumentRefusal refusal; // why a document is turned down when openSucceeds is false
    std::function<void(const std::function<bool(std::chrono::milliseconds)>&)> waiter;
    int waits = 0;

    std::vector<Message> messages;
    std::vector<SaveDialogRequest> saveRequests;
    std::vector<FolderDialogRequest> folderRequests;
    std::vector<OpenDialogRequest> openRequests;
    std::vector<SampleRequest> sampleRequests;
    std::vector<AnswerColumnRequest> columnRequests;
    std::vector<QString> openedDocuments;
};
