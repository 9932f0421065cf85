/*
 * Takes the game's analytics in place of Google's token and Pub/Sub services. At the start a
 * service account key is made or read back and handed to the game through the overlay. The game
 * signs an assertion with it, trades that for an access token, and shows the token with each batch
 * it publishes. Accepted messages end up as lines in a file in the state folder. The token route
 * and the publish routes share just the "access_tokens" document.
 */
#include <algorithm>

#include "engine/core/runtime.h"
#include "engine/data/base64.h"
#include "engine/data/guid.h"
#include "engine/data/rsa_key.h"
#include "engine/data/text.h"
#include "engine/io/files.h"
#include "local_backend/routes/routes.h"

// "published.jsonl" has a line for each message: {topic, receivedAt, attributes, data}. When it is full it becomes
// "published.previous.jsonl". "access_tokens.json" is {token: Unix seconds of its end}.

namespace LocalBackend {
namespace {

using namespace Engine;

constexpr const char* kProject = "vantoly-local";
constexpr const char* kAccount = "publisher@vantoly-local.invalid";
constexpr const char* kKeyFile = "publisher.p12";
constexpr const char* kTokenPath = "/oauth2/v4/token";
constexpr const char* kAdapter = "Tarnic.Tarnalytics.TarnalyticsProvider";

// Both the life of an access token and the longest life that an assertion may claim.
constexpr std::int64_t kTokenLifeSeconds = 3600;
constexpr std::int64_t kClockSkewSeconds = 300;
constexpr std::size_t kMaxAttributes = 100;
// 8 × 1,048,576 = 8,388,608 bytes.
constexpr std::uintmax_t kMaxFileBytes = 8 << 20;

/// Makes the service account's key on the first start, and gives it to the game.
RsaKey InstallKey(Site& site) {
  // A reference into the kept state, so the assignment below is what stores the new key.
  Json& account = site.State("secrets").Member("publisher");
  if (account.IsNull()) {
    const std::string password = Guid::New().ToDigits();
    account = Json::Object{{"password", password}, {"keyFile", Base64::Encode(RsaKey::Generate().ToPkcs12(password))}};
  }
  // A new key takes the same way back as a stored one, so what the game receives is exactly what
  // has been read successfully here.
  const std::string keyFile = Base64::Decode(account["keyFile"].AsString()).value_or("");
  const auto key = RsaKey::FromPkcs12(keyFile, account["password"].AsString());
  if (!key) throw IoError("The publisher's key in secrets.json is damaged: take it out to have a new one made.");

  site.OverlayFile(std::string("PubSubGCP/") + kKeyFile, keyFile);
  // Written at each start, because the URL changes with the port.
  site.OverlaySettings("TarnicServices/Analytics/PubSub", Json::Object{{"G_API_PUBSUB_URL", site.Url()},
                                                                       {"PROJECT_ID", kProject},
                                                                       {"BASE_URL_AUTH_API", site.Url()},
                                                                       {"CLIENT_EMAIL", kAccount},
                                                                       {"PRIVATE_KEY_NAME", kKeyFile},
                                                                       {"PRIVATE_KEY_SECRET", account["password"]}});
  return *key;
}

/// An overlay's list replaces the shipped one, so this one is the shipped list and the adapter.
void ListTheAdapter(Site& site) {
  const std::string settings = "TarnicServices/Core/ServicesManager";
  const std::filesystem::path shipped = ShareDirectory() / "assets/settings" / (settings + ".json");
  const std::optional<std::string> text = Files::Read(shipped);
  if (!text) throw IoError(shipped.string() + " is missing.");

  // Starts from the shipped list and not from the last overlay, so restarts do not pile up copies
  // of the adapter.
  Json services = Json::Parse(*text)["registeredServices"];
  services.Add(kAdapter);
  site.OverlaySettings(settings, Json::Object{{"registeredServices", services}});
}

Json DecodeSegment(std::string_view segment) {
  // Bad Base64 and bad JSON both end as a null value, which the callers then refuse.
  return Json::TryParse(Base64::Decode(segment).value_or("")).value_or(Json());
}

/// Null unless the key has signed them.
Json VerifiedClaims(std::string_view assertion, const RsaKey& key) {
  const std::vector<std::string> segments = Text::Split(assertion, '.');
  // The count comes first, as the indexing relies on it. The signature covers the first two
  // segments in their encoded form, with the dot between them.
  const bool isSigned = segments.size() == 3 && DecodeSegment(segments[0])["alg"] == "RS256" &&
                        key.Verify(segments[0] + "." + segments[1], Base64::Decode(segments[2]).value_or(""));
  return isSigned ? DecodeSegment(segments[1]) : Json();
}

bool IsCurrent(const Json& claims, std::int64_t now) {
  const std::int64_t issuedAt = claims["iat"].AsInt64();
  const std::int64_t end = claims["exp"].AsInt64();
  // The skew is granted to the issue time alone. At now = 10,000 an assertion issued at 10,300
  // still passes, but one that ends at 10,000 does not. One issued at 9,000 may end at 12,600 at
  // the latest.
  return issuedAt <= now + kClockSkewSeconds && now < end && end <= issuedAt + kTokenLifeSeconds;
}

Reply IssueAccessToken(Site& site, const Request& request, const RsaKey& key) {
  const auto refuse = [](std::string_view why) { return Reply::OfError(HttpStatus::kBadRequest, why); };
  if (request.Field("grant_type") != "urn:ietf:params:oauth:grant-type:jwt-bearer")
    return refuse("Unknown grant type.");

  const std::int64_t now = site.Now().ToUnixSeconds();
  // Nothing in the claims is looked at until the signature has been checked against the key.
  const Json claims = VerifiedClaims(request.Field("assertion"), key);
  if (claims.IsNull()) return refuse("The signature is wrong.");
  // The audience and scope hold this server's own URL, so an assertion made for another port is
  // refused.
  if (claims["iss"] != kAccount || claims["aud"] != site.Url(kTokenPath) ||
      claims["scope"] != site.Url("/auth/pubsub")) {
    return refuse("The assertion names another account, audience or scope.");
  }
  if (!IsCurrent(claims, now)) return refuse("The assertion is not valid at this time.");

  // Works on a copy and puts it back whole. Tokens that have ended are dropped whenever a new one
  // is issued, which keeps the document from growing without end.
  Json::Object tokens = site.State("access_tokens").Members();
  tokens.RemoveIf([now](const std::string& /*token*/, const Json& end) { return end.AsInt64() <= now; });
  const std::string token = Guid::New().ToDigits();
  tokens.Set(token, now + kTokenLifeSeconds);
  site.State("access_tokens") = std::move(tokens);
  return Reply::OfJson(
      Json::Object{{"access_token", token}, {"expires_in", kTokenLifeSeconds}, {"token_type", "Bearer"}});
}

bool IsMessage(const Json& message) {
  const Json::Object& attributes = message["attributes"].Members();
  // The decoded data is thrown away: the last term asks only whether the text is valid Base64.
  return !attributes.empty() && attributes.size() <= kMaxAttributes &&
         std::ranges::all_of(attributes, [](const auto& attribute) { return attribute.second.IsString(); }) &&
         Base64::Decode(message["data"].AsString());
}

void Append(const Site& site, std::string_view lines) {
  const std::filesystem::path file = site.StateDir() / "published.jsonl";
  // The size is tested with the new lines included: 8,388,000 bytes and 1,000 more exceed the
  // limit, so the file is moved aside first. The rename replaces the previous old file, so at most
  // two are kept. A batch is never split between them.
  if (exists(file) && file_size(file) + lines.size() > kMaxFileBytes) {
    std::filesystem::rename(file, site.StateDir() / "published.previous.jsonl");
  }
  Files::Append(file, lines);
}

Reply Publish(Site& site, const Request& request, std::string_view topic) {
  // A token is refused from the very second of its end, the same limit by which `IssueAccessToken`
  // drops it.
  if (site.State("access_tokens")[request.BearerToken()].AsInt64() <= site.Now().ToUnixSeconds()) {
    return Reply::OfError(HttpStatus::kUnauthorized, "The token is not valid.");
  }
  const Json body = Json::TryParse(request.body).value_or(Json());
  const Json::Array& messages = body["messages"].Items();
  // The test for emptiness is needed because `all_of` is true of an empty list. One bad message
  // refuses the whole batch before anything is written.
  if (messages.empty() || !std::ranges::all_of(messages, IsMessage)) {
    return Reply::OfError(HttpStatus::kBadRequest, "Each of the messages needs 1 to 100 text attributes.");
  }

  std::string lines;
  Json ids;
  for (const Json& message : messages) {
    Json line =
        Json::Object{{"topic", topic}, {"receivedAt", site.Now().ToIso8601()}, {"attributes", message["attributes"]}};
    // Left out when it was not sent, so a reader can tell missing data from empty data.
    if (message.Contains("data")) line.Set("data", message["data"]);
    lines += line.Dump() + "\n";
    // One id for each message, in the order they came. The ids go back to the sender and are not
    // written to the file.
    ids.Add(Guid::New().ToDigits());
  }
  Append(site, lines);
  return Reply::OfJson(Json::Object{{"messageIds", ids}});
}

}  // namespace

void AddAnalyticsRoutes(Site& site) {
  // The key is installed once, when the route is added, and the handler keeps its own copy.
  site.Post(kTokenPath, [key = InstallKey(site)](Site& asked, const Request& request) {
    return IssueAccessToken(asked, request, key);
  });
  for (const char* topic : {"user_event", "user_property"}) {
    site.Post(std::string("/v1/projects/") + kProject + "/topics/" + topic + ":publish",
              [topic](Site& asked, const Request& request) { return Publish(asked, request, topic); });
  }
  ListTheAdapter(site);
}

}  // namespace LocalBackend
