/*
 * Sends real HTTP requests to a server on the loopback address and checks both what the server
 * received and what the caller got back. Most requests go through Fetch, which waits for the
 * reply; tests that need a request's state before it ends, or want to abort it, call
 * WebRequest::Send directly. Replies are scripted by path on the fixture's server, which also
 * records what it was asked, so a test can prove that something was not sent.
 */
#include "engine/net/web_request.h"

#include "support/engine/engine_test.h"
#include "support/engine/loopback_server.h"

namespace Engine {
namespace {

using Testing::LoopbackServer;

class HttpThreads : public Testing::EngineTest {
 protected:
  // The request is taken by value, so a test can pass the same variable again after changing one
  // of its settings.
  HttpResponse Fetch(HttpRequest request) { return Await(SendHttp(std::move(request))); }
  HttpResponse Get(std::string_view path) { return Fetch(HttpRequest::Get(server.Url(path))); }

  LoopbackServer server;
};

TEST_F(HttpThreads, SendsEachMethodWithItsBody) {
  // A space, separators, a non-ASCII letter and a line break would come back changed if either
  // encoding skipped its escaping.
  const HttpFields fields{{"id", "a b&c=é"}, {"note", "two\r\nlines"}};
  HttpRequest remove = HttpRequest::Delete(server.Url("/bulk?keys=1"));
  remove.headers.Set("Authorization", "Bearer t");
  Fetch(HttpRequest::PostForm(server.Url("/form"), fields));
  Fetch(HttpRequest::PostMultipart(server.Url("/parts"), fields));
  Fetch(HttpRequest::Post(server.Url("/json"), "{}", "application/json"));
  Fetch(HttpRequest::Post(server.Url("/empty"), "", "application/json"));
  Fetch(remove);

  // The fetches ran one after another, so the records stand in the order of sending.
  const auto seen = server.Requests();
  ASSERT_EQ(seen.size(), 5u);
  EXPECT_EQ(seen[0].fields, fields);
  EXPECT_EQ(DecodeForm(seen[0].body), fields);
  EXPECT_EQ(seen[1].fields, fields);
  EXPECT_EQ(seen[2].Header("content-type") + seen[2].body, "application/json{}");
  // Joining the two strings makes one check of both: "POST" alone matches only if the content type
  // is empty, so an empty body goes out without the type it was given.
  EXPECT_EQ(seen[3].method + seen[3].Header("content-type"), "POST");
  EXPECT_EQ(seen[4].method + " " + seen[4].target + " " + seen[4].Header("authorization"),
            "DELETE /bulk?keys=1 Bearer t");
}

TEST_F(HttpThreads, TellsTheOutcomesApart) {
  server.Reply("/ok", {200, "hello", {{"ETag", "v1"}, {"Set-Cookie", "id=1"}}});
  server.Reply("/same", {304});
  server.Reply("/moved", {302, "", {{"Location", "/ok"}}});
  server.Reply("/refused", {403, "why"});

  // The 302 is followed to /ok, and the response holds the headers of the last hop only: the
  // Location of the first must not linger.
  const HttpResponse ok = Get("/moved");
  EXPECT_EQ(ok.body, "hello");
  EXPECT_EQ(ok.Header("etag"), "v1");
  EXPECT_FALSE(ok.Header("location"));
  EXPECT_TRUE(Get("/same").Succeeded());
  // The fetch before this one was answered with Set-Cookie id=1, and a later request must not
  // carry it back.
  EXPECT_EQ(server.Requests("/same").at(0).Header("Cookie"), "");

  const HttpResponse refused = Get("/refused");
  EXPECT_EQ(refused.result, HttpResult::ProtocolError);
  EXPECT_EQ(refused.error + ": " + refused.body, "HTTP/1.1 403 Forbidden: why");

  HttpRequest bounded = HttpRequest::Get(server.Url("/ok"));
  // "hello" has five bytes, one more than the limit.
  bounded.maxReplyBytes = 4;
  EXPECT_EQ(Fetch(bounded).result, HttpResult::DataProcessingError);
  EXPECT_EQ(Fetch(HttpRequest::Get(LoopbackServer::DeadUrl())).result, HttpResult::ConnectionError);
}

TEST_F(HttpThreads, RefusesBadAndOutsideAddressesAtOnce) {
  for (const char* url : {"", "nonsense", "http://", "file:///etc/passwd", "https://example.com/", "http://192.0.2.1/",
                          "http://127.0.0.1@example.com/", "http://127.0.0.1.example.com/"}) {
    EXPECT_EQ(WebRequest::Send(HttpRequest::Get(url))->Response().result, HttpResult::ConnectionError) << url;
  }
  HttpRequest forged = HttpRequest::Get(server.Url("/"));
  // The line break would end this header and begin a second one.
  forged.headers.Set("If-None-Match", "v1\r\nX-Forged: 1");
  EXPECT_EQ(WebRequest::Send(forged)->Response().result, HttpResult::ConnectionError);

  // A redirect is judged by the same rules as a first address, but only once the reply has
  // arrived, hence the wait.
  for (const char* target : {"file:///etc/passwd", "http://192.0.2.1/"}) {
    server.Reply("/away", {302, "", {{"Location", target}}});
    EXPECT_EQ(Get("/away").result, HttpResult::ConnectionError) << target;
  }
}

TEST_F(HttpThreads, TellsNothingToAServerThatNobodyVouchesFor) {
  const LoopbackServer impostor(LoopbackServer::Scheme::SelfSignedHttps);
  const HttpResponse response = Fetch(HttpRequest::PostForm(impostor.Url("/login"), {{"token", "secret"}}));
  EXPECT_EQ(response.result, HttpResult::ConnectionError);
  EXPECT_THAT(response.error, testing::HasSubstr("certificate"));
  // The handshake fails before any request is written, so the form with its token never reaches
  // the server.
  EXPECT_THAT(impostor.Requests(), testing::IsEmpty());
}

TEST_F(HttpThreads, ASilentServerEndsInATimeOutAnAbortOrTheQuit) {
  server.Hold("/silent");
  HttpRequest request = HttpRequest::Get(server.Url("/silent"));
  const auto aborted = WebRequest::Send(request);
  const auto abandoned = WebRequest::Send(request);
  // The limit is set after the first two sends, and the check below expects the first to be still
  // in progress when this third one has run out of time.
  request.timeoutSeconds = 0.1;
  EXPECT_EQ(Fetch(request).error, "Request timeout");

  EXPECT_EQ(aborted->Response().result, HttpResult::InProgress);
  aborted->Abort();
  // An abort completes the task normally; the failure is told by the response, not by the task.
  EXPECT_TRUE(aborted->GetTask().IsSucceeded());
  EXPECT_EQ(aborted->Response().error, "Request aborted");

  // The abandoned request is still unanswered here, so the restart must not wait for the server.
  // The next request shows that HTTP works again afterwards; 404 is the reply for a path with no
  // script.
  Restart();
  EXPECT_EQ(Get("/other").status, 404);
}

TEST_F(HttpThreads, EachOfManyRequestsGetsItsOwnReply) {
  server.On("/echo", [](const Testing::ServedRequest& request) { return Testing::ServedReply{200, request.body}; });
  std::vector<Task<HttpResponse>> replies;
  for (int i = 0; i < 5; ++i) {
    replies.push_back(SendHttp(HttpRequest::Post(server.Url("/echo"), std::to_string(i), "text/plain")));
  }
  // All five are under way before the first is awaited, so a reply handed to the wrong request
  // would show as a wrong number.
  for (size_t i = 0; i < replies.size(); ++i) EXPECT_EQ(Await(replies[i]).body, std::to_string(i));
}

}  // namespace
}  // namespace Engine
