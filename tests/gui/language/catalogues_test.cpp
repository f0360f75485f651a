// The ten catalogues in the source tree: every text translated, with the placeholders of its source.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>

#include "core/error_codes.h"
#include "engine/media/media_output.h"
#include "gui/language/Languages.h"

namespace {

// Collects the distinct markers %1 to %9 and %n. Being a set, it ignores order and repeats: "%1 of
// %2" and "%2 / %1" both give {%1, %2}, which lets a translation rearrange its sentence.
QSet<QString> placeholders(const QString& text) {
    static const QRegularExpression re(QStringLiteral("%([1-9]|n)"));
    QSet<QString> found;
    for (auto it = re.globalMatch(text); it.hasNext();) found << it.next().captured(0);
    return found;
}

// A QSet has no fixed order, so the list is sorted to give equal sets equal text. Comparing text
// also makes a mismatch readable in the test output.
QString joined(const QSet<QString>& set) {
    QStringList list(set.begin(), set.end());
    list.sort();
    return list.join(' ');
}

// One message element of a catalogue. The type is the attribute of its translation element, such
// as "unfinished", and is empty for a finished one.
struct Message {
    QString context, source, type;
    QStringList translations;  // one, or each plural form
};

// Reads the file as a stream of tags. The context name is remembered for the messages that follow
// it, and a message is filled piece by piece and appended at its closing tag.
QList<Message> readCatalogue(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QList<Message> messages;
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) {
            if (xml.isEndElement() && xml.name() == u"message") messages << message;
            continue;
        }
        if (xml.name() == u"context") {
            context.clear();
        } else if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"message") {
            // Starting afresh keeps the translations and type of the previous message out of this
            // one.
            message = Message{context, {}, {}, {}};
        } else if (xml.name() == u"source") {
            message.source = xml.readElementText();
        } else if (xml.name() == u"translation") {
            message.type = xml.attributes().value("type").toString();
            // For a plural message the text is not read here, because that would consume the
            // numerusform children; the loop goes on into them and adds each form separately.
            if (xml.attributes().value("numerus") != u"yes") {
                message.translations << xml.readElementText(QXmlStreamReader::IncludeChildElements);
            }
        } else if (xml.name() == u"numerusform") {
            message.translations << xml.readElementText();
        }
    }
    // A parse error also ends the loop, so without this check a damaged file would pass for a
    // shorter catalogue.
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return messages;
}

TEST(Catalogues, EveryTextTranslatedWithTheSourcePlaceholders) {
    for (const char* lang : {"tr", "en", "es", "pt_BR", "ru", "ar", "de", "fr", "id", "vi"}) {
        const QString path = QStringLiteral(ZANDREL_I18N_DIR "/zandrel_%1.ts").arg(lang);
        SCOPED_TRACE(path.toStdString());
        const QList<Message> messages = readCatalogue(path);
        // The checks below run once per message, so a catalogue read as empty would pass them all;
        // this floor prevents that.
        EXPECT_GT(messages.size(), 200);
        for (const Message& m : messages) {
            const std::string where = m.context.toStdString() + ": " + m.source.toStdString();
            EXPECT_TRUE(m.type.isEmpty()) << m.type.toStdString() << " - " << where;
            ASSERT_FALSE(m.translations.isEmpty()) << where;
            // Each plural form is checked on its own, so a form that drops a marker of the source
            // fails even when the others keep it.
            for (const QString& t : m.translations) {
                EXPECT_FALSE(t.trimmed().isEmpty()) << "empty - " << where;
                EXPECT_EQ(joined(placeholders(t)), joined(placeholders(m.source)))
                    << where << " -> " << t.toStdString();
            }
        }
    }
}

// The engine's failures reach the user through translateEngineError, which looks their kind's
// sentence up in the "Engine" context, and a media run's notices through translateEngineMessage;
// one missing from the list stays English in every language.
TEST(Catalogues, EveryEngineSentenceIsListedAndTranslated) {
    QStringList messages;
    for (const zandrel::core::KindEntry& entry : zandrel::core::kinds) {
        // The kind "text" is left out because such an error carries its own words instead of a
        // fixed sentence.
        if (entry.kind != zandrel::core::Kind::text) messages << QString::fromUtf8(entry.sentence);
    }
    for (std::string_view notice :
         {zandrel::engine::subtitles_own_language_notice, zandrel::engine::no_subtitles_notice})
        messages << QString::fromUtf8(notice.data(), static_cast<qsizetype>(notice.size()));
    QSet<QString> listed;
    for (const char* m : zandrel::gui::engineMessages()) listed << QString::fromUtf8(m);
    for (const QString& m : messages) EXPECT_TRUE(listed.contains(m)) << "not listed: " << m.toStdString();
    // Together with the loop above this makes the match hold both ways. The loop finds sentences
    // missing from the list; the count finds extra ones. It also fails if two kinds share a
    // sentence, as messages keeps duplicates and the set does not.
    EXPECT_EQ(listed.size(), messages.size()) << "listed but no engine sentence";

    for (const char* lang : {"tr", "en", "es", "pt_BR", "ru", "ar", "de", "fr", "id", "vi"}) {
        const QString path = QStringLiteral(ZANDREL_I18N_DIR "/zandrel_%1.ts").arg(lang);
        SCOPED_TRACE(path.toStdString());
        QSet<QString> translated;
        for (const Message& m : readCatalogue(path)) {
            // The same source text may occur in other contexts, but a translation there would not
            // be found when looking in "Engine", so it does not count.
            if (m.context == u"Engine" && !m.translations.isEmpty() && !m.translations[0].trimmed().isEmpty())
                translated << m.source;
        }
        for (const QString& m : listed) EXPECT_TRUE(translated.contains(m)) << "not translated: " << m.toStdString();
    }
}

}  // namespace
