/*
 * Checks web requests against a local test server, and the helpers that write text, log and XML
 * files. Requests run as engine routines, so a case sets the server's replies, starts the request
 * and steps frames until it has ended before looking at the result. The fixture collects every log
 * line meanwhile, which lets cases prove that keys and tokens do not appear there.
 */
#include "game/foundation/files/io_utilities.h"
#include "game/foundation/files/xml_serializer.h"
#include "game/foundation/net/qv_php_request.h"
#include "game/foundation/net/web_request.h"
#include "platform/clock.h"
#include "platform/configuration.h"
#include "platform/files.h"
#include "support/engine_test.h"
#include "support/test_server.h"

namespace tobbin {
namespace {

using Quorvel::Network::QVPHPRequest;
using Outcome = QVPHPRequest::PHPResponseType;
using QVUtils::IOUtilities;
using QVUtils::WebRequest;
using Lines = std::vector<std::string>;

class Requests : public EngineTest {
protected:
    // The listener holds this object's address, so it has to go before the members it writes to.
    ~Requests() override { Log::RemoveListener(m_listener); }

    static void Await(const std::function<bool()>& condition) {
        ASSERT_TRUE(TestServer::Await(condition, [] { Step(); }));
    }
    // The routine runs on a freshly spawned component, and its handle turns false when it ends.
    // Assertions after this call therefore see a finished request.
    static void Perform(QVPHPRequest& request, bool post) {
        const RoutineHandle run = Spawn<Component>().StartRoutine(request.PerformRequest(post));
        Await([&] { return !run; });
    }

    TestServer m_server;
    std::string m_log;
    // Declared after m_log, because members are initialised in order and the listener appends to
    // that text.
    int m_listener = Log::AddListener([this](LogLevel, std::string_view line) { m_log += line; });
};

TEST_F(Requests, NoValueCanChangeTheQuery) {
    m_server.On("/api", {R"({"fR":{"m":"success"}})"});
    QVPHPRequest request(m_server.Url("/api?token=t"), "level/add");
    request.AddKeyValue("n", "a b&c=#");
    // A request that has not been performed counts as failed until a reply clears it.
    EXPECT_TRUE(request.DidErrorOccur());
    Perform(request, false);
    Perform(request, true);

    const auto received = m_server.Requests();
    ASSERT_EQ(received.size(), 2u);
    // The address already has a query, so the fields are joined with "&". Escaping turns the
    // space, "&", "=" and "#" into %20, %26, %3D and %23, which keeps them inside the one value.
    EXPECT_EQ(received[0].target, "/api?token=t&_f=level/add&n=a%20b%26c%3D%23");
    EXPECT_EQ(received[1].method, "POST");
    EXPECT_EQ(received[1].parameters.at("n"), "a b&c=#");
    EXPECT_FALSE(request.DidErrorOccur());
}

TEST_F(Requests, TheReplyNamesTheOutcomeAndTheTokenStaysOutOfTheLog) {
    // The order matters: the reply with status 500 leaves the outcome of the case before it, so
    // only the error flag shows that it failed. Outcome names are case-sensitive, and an empty
    // body is a bad parse without being a network error.
    const std::tuple<TestServer::Reply, Outcome, bool> cases[] = {
        {{R"({"fR":{"m":"name_in_use"}})"}, Outcome::name_in_use, false},
        {{"oops", 500}, Outcome::name_in_use, true},
        {{R"({"fR":{"m":"SUCCESS"}})"}, Outcome::BadParse, false},
        {{""}, Outcome::BadParse, false},
    };
    QVPHPRequest request(m_server.Url("/api?token=SECRET"));
    for (const auto& [reply, outcome, failed] : cases) {
        m_server.On("/api", reply);
        Perform(request, true);
        EXPECT_EQ(request.ResponseType, outcome) << reply.body;
        EXPECT_EQ(request.DidErrorOccur(), failed) << reply.body;
    }
    // Proves that something was logged at all; otherwise the missing token below would mean
    // nothing.
    EXPECT_NE(m_log.find("[Network]"), std::string::npos);
    EXPECT_EQ(m_log.find("SECRET"), std::string::npos);
}

TEST_F(Requests, TheQueueServesOneAtATimeAndGoesOnAfterAFailure) {
    // The slow reply comes first, so a queue that overlapped its requests would show them in
    // another order.
    m_server.On("/slow", {.body = "first", .delaySeconds = 0.05f});
    m_server.On("/last", {"last"});
    Config().geolocationUrl = m_server.Url("/geo");
    Config().geolocationKey = "SECRET";
    Lines answers;
    const auto record = [&](const std::string&, const std::string& text, bool failed) {
        answers.push_back(failed ? "failed" : text);
    };
    WebRequest::DownloadData(m_server.Url("/slow"), record);
    WebRequest::GetGeoData(record);
    // Refused at once for its scheme, so it never enters the queue and leaves no trace in the
    // lists below.
    EXPECT_FALSE(WebRequest::DownloadImage("ftp://host/picture.png", {}));
    WebRequest::DownloadDataAndSaveToLocation(m_server.Url("/last"), "saved/last.txt");
    Await([] { return Files::Exists("saved/last.txt"); });

    Lines received;
    for (const auto& request : m_server.Requests()) received.push_back(request.method + ' ' + request.target);
    // Each download asks with HEAD before GET, even for the address that has no reply. That
    // failure must not stop the last one.
    EXPECT_EQ(received, (Lines{"HEAD /slow", "GET /slow", "HEAD /geo?api-key=SECRET", "GET /geo?api-key=SECRET",
                               "HEAD /last", "GET /last"}));
    EXPECT_EQ(answers, (Lines{"first", "failed"}));
    EXPECT_EQ(m_log.find("SECRET"), std::string::npos);
}

using FileRoutines = EngineTest;

TEST_F(FileRoutines, CopiesAreNumberedBesideTheOriginal) {
    // With false as the last argument an existing file is not overwritten: the first text keeps
    // its place and the third ends up in "Copy (1)".
    for (const char* text : {"a", "b", "c"}) EXPECT_TRUE(IOUtilities::CreateDataAtPath("dir/note.txt", text, false));
    EXPECT_EQ(Files::Read("dir/note.txt"), "a");
    EXPECT_EQ(Files::Read("dir/note - Copy (1).txt"), "c");
    // Two folders up from "/a/b/c" is "/a/", with the closing slash kept.
    EXPECT_EQ(IOUtilities::GoBackAFolder("/a/b/c", 2), "/a/");
}

TEST_F(FileRoutines, ALogLineIsStampedAndNeedsLeaveToCreateItsFile) {
    constexpr auto Warning = QVUtils::FileLogger::FileLoggerClassification::Warning;
    Clock::Simulate(DateTime::From(2026, 3, 2, 12));
    // The last argument permits creating the file. Without it a missing log makes the call fail.
    EXPECT_FALSE(IOUtilities::AppendToLog(Warning, "log.txt", "no", false));
    EXPECT_TRUE(IOUtilities::AppendToLog(Warning, "log.txt", "café", true));
    // The log is plain ASCII: "é" takes two bytes in UTF-8 but becomes a single "?".
    EXPECT_EQ(Files::Read("log.txt"), "(WARNING) 2026-03-02 12:00:00 +00:00 - caf?\n");
}

struct Note {
    std::string text;
    std::vector<int> marks;

    static void VisitFields(auto& self, auto visit) {
        visit("text", self.text);
        visit("marks", self.marks);
    }
};

TEST_F(FileRoutines, XmlGivesBackWhatWasSavedAndOwnsUpToAFailedWrite) {
    ASSERT_TRUE(XmlSerializer::Serialize(Note{"<a & b>", {1, 2}}, "note.xml"));
    const auto note = XmlSerializer::Deserialize<Note>("note.xml");
    ASSERT_TRUE(note);
    EXPECT_EQ(note->text, "<a & b>");
    EXPECT_EQ(note->marks, (std::vector{1, 2}));
    EXPECT_FALSE(XmlSerializer::Deserialize<Note>("missing.xml"));
    // The path runs through an existing file as though it were a folder, so the write cannot
    // succeed and must say so.
    EXPECT_FALSE(XmlSerializer::Serialize(*note, "note.xml/below a file.xml"));

    // It has a matching field but another root element, which is enough to refuse it.
    Files::Write("other.xml", "<Other><text>x</text></Other>");
    EXPECT_FALSE(XmlSerializer::Deserialize<Note>("other.xml"));
}

} // namespace
} // namespace tobbin
