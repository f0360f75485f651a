#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDateTime>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QSettings>
#include <QTest>
#include <QTextDocumentFragment>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <vector>

#include "engine/downloads/download_manager.h"
#include "engine/http/network_config.h"
#include "engine/store/download_database.h"
#include "engine/util/logger.h"
#include "gui/language/Languages.h"
#include "support/test_files.h"
#include "support/test_http_server.h"
#include "support/wait.h"

// Texts in failure messages as text, not as UTF-16 units.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace zandrel::test {

// What a label, tool tip or message box shows of `text` in `format`: Qt reads a text that looks
// like markup as rich text unless told it is plain.
inline QString shownText(const QString& text, Qt::TextFormat format = Qt::AutoText) {
    const bool rich = format == Qt::RichText || (format == Qt::AutoText && Qt::mightBeRichText(text));
    return rich ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
}

inline QString qs(const std::filesystem::path& path) { return QString::fromStdString(path.string()); }

// The first widget of type T under `root` that shows `text`.
template <typename T>
T* withText(QWidget* root, const QString& text) {
    for (auto* w : root->findChildren<T*>()) {
        if (w->text() == text) return w;
    }
    return nullptr;
}

// Replaces what `edit` holds with `text`, typed key by key.
inline void typeInto(QLineEdit* edit, const QString& text) {
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    if (text.isEmpty()) return;
    if (std::ranges::all_of(text, [](QChar c) { return c.unicode() < 128; })) {
        QTest::keyClicks(edit, text);
    } else {
        edit->insert(text);  // what an input method does; key clicks carry ASCII only
    }
}

// A Friday morning, for the schedule's tests.
inline const QDateTime friday10(QDate(2026, 3, 13), QTime(10, 0));

// Installs the catalogues of `lang` under a scratch parent, so that they go away afterwards.
class WithLanguage {
public:
    explicit WithLanguage(const QString& lang) {
        QSettings().setValue("appearance/language", lang);
        gui::installTranslators(&parent_);
    }
    ~WithLanguage() {
        QSettings().remove("appearance/language");
        QApplication::setLayoutDirection(Qt::LeftToRight);
        QLocale::setDefault(QLocale::c());
    }

private:
    QObject parent_;
};

// Processes events until `done()` holds or the time is up.
inline bool waitUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout = std::chrono::seconds(20)) {
    return eventually(done, timeout, [] { QTest::qWait(20); });
}

// The field of the form row labelled `label` (the first widget of a row that is a layout). The
// form may be nested in the widget's own layout.
template <typename T = QWidget>
T* fieldOf(QWidget* root, const QString& label) {
    for (auto* l : root->findChildren<QLabel*>()) {
        if (l->text() != label) continue;
        for (auto* form : l->parentWidget()->findChildren<QFormLayout*>()) {
            int row = -1;
            QFormLayout::ItemRole role{};
            form->getWidgetPosition(l, &row, &role);
            if (row < 0) continue;
            QLayoutItem* item = form->itemAt(row, QFormLayout::FieldRole);
            QWidget* w = item->widget() != nullptr ? item->widget() : item->layout()->itemAt(0)->widget();
            return qobject_cast<T*>(w);
        }
    }
    return nullptr;
}

// Answers the next message box that opens with `button` and reports its title and text.
struct MessageBoxAnswer {
    QString title, text;
    bool seen = false;
};
inline std::shared_ptr<MessageBoxAnswer> answerNextMessageBox(QMessageBox::StandardButton button) {
    auto answer = std::make_shared<MessageBoxAnswer>();
    // Owned by the application: a box that never comes leaves no timer behind at the end.
    auto* timer = new QTimer(QCoreApplication::instance());
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [timer, answer, button] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(w);
            if (box == nullptr || !box->isVisible()) continue;
            answer->title = box->windowTitle();
            answer->text = box->text();
            answer->seen = true;
            box->button(button)->click();
            timer->stop();
            timer->deleteLater();
            return;
        }
    });
    timer->start();
    return answer;
}

// Answers and records every message box while it lives, so that an unexpected box fails a test
// instead of blocking it.
class BoxWatch {
public:
    BoxWatch() {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* box = qobject_cast<QMessageBox*>(w);
                if (box == nullptr || !box->isVisible()) continue;
                boxes.push_back({box->windowTitle(), box->text(), box->icon()});
                box->button(QMessageBox::Ok)->click();
            }
        });
        timer_.start(20);
    }
    struct Seen {
        QString title, text;
        QMessageBox::Icon icon;
    };
    std::vector<Seen> boxes;

private:
    QTimer timer_;
};

// Waits for the next visible top-level dialog of type T, lets `inspect` look at it, then rejects it.
// Returns a flag that turns true once that happened.
template <typename T>
std::shared_ptr<bool> closeNextDialog(std::function<void(T*)> inspect = {}) {
    auto seen = std::make_shared<bool>(false);
    auto* timer = new QTimer;
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [timer, seen, inspect] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<T*>(w);
            if (dialog == nullptr || !dialog->isVisible()) continue;
            if (inspect) inspect(dialog);
            *seen = true;
            dialog->reject();
            timer->stop();
            timer->deleteLater();
            return;
        }
    });
    timer->start();
    return seen;
}

// A real manager in a private folder, with the test HTTP server for its downloads.
class ManagerFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Logger::instance().console = false;
        engine::NetworkConfig config;
        config.max_retries = 0;
        engine::set_network_config(config);
        manager = std::make_shared<engine::DownloadManager>(dir.path() / "data");
        database = std::make_shared<engine::DownloadDatabase>();
        ASSERT_TRUE(database->open((dir.path() / "downloads.db").string()));
    }
    void TearDown() override {
        manager->shutdown();
        manager.reset();
        engine::set_network_config(engine::NetworkConfig{});
    }

    std::filesystem::path serve(const std::string& path, int64_t size,
                                nlohmann::json options = nlohmann::json::object()) {
        const auto file = write_random_file(dir.path() / "source" / path.substr(1), size, 3);
        options["file"] = file.string();
        server.route(path, options);
        return file;
    }
    engine::DownloadInfo record(const std::string& path) const {
        engine::DownloadInfo info;
        info.url = server.url(path);
        info.output_path = (dir.path() / "out").string();
        info.output_is_folder = true;
        return info;
    }
    // Adds and starts a download and waits for `state`.
    std::string download(const std::string& path, engine::DownloadState state) {
        const std::string id = *manager->add_download(record(path));
        EXPECT_TRUE(manager->start_task(id));
        EXPECT_TRUE(waitUntil([&] { return manager->get_task(id)->state() == state; })) << path;
        return id;
    }

    TempDir dir;
    TestHttpServer server;
    std::shared_ptr<engine::DownloadManager> manager;
    std::shared_ptr<engine::DownloadDatabase> database;
};

}  // namespace zandrel::test
