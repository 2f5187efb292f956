/*
 * Carries one request through a libcurl easy handle. The constructor sets the options, headers and
 * body, and joins the multi handle last, so a refusal before that leaves nothing to detach. While
 * the transfer runs, libcurl calls the two static callbacks, which fill the reply and stop the
 * transfer if it grows too long. `finish` then turns libcurl's result and the HTTP status into the
 * reply's error.
 */
#include "engine/net/transfer.h"

#include <cmath>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/core/strings.h"

namespace engine::detail {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMaxRedirects = 10;
constexpr std::size_t kMaxHeaderBytes = 256 << 10;

}  // namespace

// A refused option fails the request: going on without it might drop a safeguard.
void Transfer::set(CURLoption option, auto value) {
    const CURLcode code = curl_.easy_setopt(handle_.get(), option, value);
    if (code != CURLE_OK) throw std::runtime_error(curl_.easy_strerror(code));
}

Transfer::Transfer(CURLM* multi, const HttpRequest& request) : multi_(multi), request_(request) {
    set(CURLOPT_URL, request.url.c_str());
    set(CURLOPT_PROTOCOLS_STR, kProtocols);
    set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, kMaxRedirects);
    set(CURLOPT_ACCEPT_ENCODING, "");
    set(CURLOPT_NOSIGNAL, 1L);
    // Without this, dropping a transfer waits for its name look-up.
    set(CURLOPT_QUICK_EXIT, 1L);
    // Rounded up, because libcurl takes 0 as no limit: 0.0002 seconds becomes 1 ms.
    if (request.timeoutSeconds > 0) set(CURLOPT_TIMEOUT_MS, std::lround(std::ceil(request.timeoutSeconds * 1000.0)));

    set(CURLOPT_ERRORBUFFER, errorText_);
    set(CURLOPT_HEADERFUNCTION, &onHeaderLine);
    set(CURLOPT_HEADERDATA, this);
    set(CURLOPT_WRITEFUNCTION, &onBody);
    set(CURLOPT_WRITEDATA, this);

    for (const HttpHeader& header : request.headers) addHeaderLine(header.name + ": " + header.value);
    // Asking leave to send a body costs a second with servers that do not know the question.
    addHeaderLine("Expect:");
    set(CURLOPT_HTTPHEADER, headerLines_.get());
    if (request.method == HttpRequest::Method::Post) attachBody();

    if (curl_.multi_add_handle(multi, handle_.get()) != CURLM_OK) throw std::runtime_error("cannot start the request");
}

Transfer::~Transfer() {
    // The handle must leave the multi handle before it is freed. The members then go in reverse
    // order, so the easy handle is freed before the form and the header list that it uses.
    curl_.multi_remove_handle(multi_, handle_.get());
}

HttpReply Transfer::finish(CURLcode result) {
    long status = 0;
    curl_.easy_getinfo(handle_.get(), CURLINFO_RESPONSE_CODE, &status);
    reply_.status = static_cast<int>(status);
    if (result != CURLE_OK) {
        // Part of a body is of no use, but the status and any headers that came are kept.
        reply_.body.clear();
        // When a callback stops the transfer, libcurl reports only a general write error, so our
        // own reason comes first. Next comes the detailed text, if libcurl wrote one.
        reply_.error = isTooLong_ ? "the reply is too long" : errorText_[0] ? errorText_ : curl_.easy_strerror(result);
    } else if (status < 200 || status > 299) {
        reply_.error = fmt::format("HTTP status {}", status);
    }
    // Moves the reply out, so this can be called only once per transfer.
    return std::move(reply_);
}

std::size_t Transfer::onHeaderLine(char* bytes, std::size_t, std::size_t count, void* transfer) {
    Transfer& self = *static_cast<Transfer*>(transfer);
    self.headerBytes_ += count;
    // The count is not reset between redirects, so the limit holds for the headers of the whole
    // chain.
    self.isTooLong_ = self.headerBytes_ > kMaxHeaderBytes;
    // Taking fewer bytes than were offered makes libcurl end the transfer with an error.
    if (self.isTooLong_) return 0;

    const std::string_view line(bytes, count);
    if (line.starts_with("HTTP/")) {
        // Each reply along a chain of redirects begins so, and only the last one counts.
        self.reply_.headers.clear();
    } else if (const std::size_t colon = line.find(':'); colon != std::string_view::npos) {
        self.reply_.headers.push_back(
            {std::string(line.substr(0, colon)), std::string(strings::trimmed(line.substr(colon + 1)))});
    }
    return count;
}

std::size_t Transfer::onBody(char* bytes, std::size_t, std::size_t count, void* transfer) {
    Transfer& self = *static_cast<Transfer*>(transfer);
    // Checked before appending, so the body never outgrows the limit: with a limit of 10 and 8
    // bytes held, 2 more fit and 3 end the transfer.
    self.isTooLong_ = self.reply_.body.size() + count > self.request_.maxReplyBytes;
    if (self.isTooLong_) return 0;
    self.reply_.body.append(bytes, count);
    return count;
}

void Transfer::addHeaderLine(const std::string& line) {
    // The first append creates the list's head, so ownership is given up for the call and taken
    // again from its result.
    headerLines_.reset(curl_.slist_append(headerLines_.release(), line.c_str()));
}

void Transfer::attachBody() {
    // libcurl does not copy a body set this way but reads it from the request during the transfer.
    // The explicit size lets it hold zero bytes.
    if (request_.fields.empty()) {
        set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body.size()));
        set(CURLOPT_POSTFIELDS, request_.body.data());
        return;
    }
    // Setting the form as the body does not pass it to libcurl, so `form_` must keep it until the
    // transfer is over. The parts copy their names and contents.
    form_.reset(curl_.mime_init(handle_.get()));
    for (const FormField& field : request_.fields) {
        curl_mimepart* part = curl_.mime_addpart(form_.get());
        curl_.mime_name(part, field.name.c_str());
        curl_.mime_data(part, field.content.data(), field.content.size());
        if (!field.fileName.empty()) curl_.mime_filename(part, field.fileName.c_str());
    }
    set(CURLOPT_MIMEPOST, form_.get());
}

}  // namespace engine::detail
