/*
 * Relays bytes in a single background thread that polls the listener and both ends of each link.
 * What a client sends goes to the server at once and is also gathered in the link's `pending`,
 * where whole packets are taken apart to find a statement with the armed beginning. A match marks
 * the link, and the next bytes from its server close it instead of reaching the client. The armed
 * text is shared with the calling thread under the mutex, the stop flag and the counter as
 * atomics.
 */
#include "tests/support/answer_cutter.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <list>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {

sockaddr_un AddressOf(const std::string& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The path needs room for its closing zero, so one that exactly fills the array is refused as
    // well.
    if (path.size() >= sizeof address.sun_path) throw std::runtime_error("socket path too long: " + path);
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return address;
}

// A single write may take only part of the bytes, so it goes on until none are left. On false the
// caller gives up the link.
bool WriteAll(int socket, const char* bytes, std::size_t size) {
    while (size > 0) {
        const ssize_t written = write(socket, bytes, size);
        if (written <= 0) return false;
        bytes += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

/// One client with its connection to the server.
struct Link {
    int client = -1, server = -1;
    /// What the client sent that does not yet make a whole packet.
    std::string pending;
    /// The statement whose answer is to be cut has gone to the server.
    bool cutting = false;

    // Erasing a link from the list is what closes its connections. A copy would close the same
    // descriptors twice; Serve builds each link in place in the list.
    ~Link() {
        if (client >= 0) close(client);
        if (server >= 0) close(server);
    }
};

/// A packet is three bytes of length, little-endian, one of sequence, then the payload; a statement's payload is the
/// command's code 3 and the text.
constexpr char queryCommand = 3;

}  // namespace

AnswerCutter::AnswerCutter(std::string path, std::string server) : path_(std::move(path)), server_(std::move(server)) {
    // A socket file left at this path would make bind fail.
    unlink(path_.c_str());
    listener_ = socket(AF_UNIX, SOCK_STREAM, 0);
    const sockaddr_un address = AddressOf(path_);
    if (listener_ < 0 || bind(listener_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        listen(listener_, 16) != 0)
        throw std::runtime_error("cannot listen at " + path_);
    // Started last, when the socket already listens: a client may connect as soon as the
    // constructor returns, and Serve finds its members ready.
    thread_ = std::thread([this] { Serve(); });
}

AnswerCutter::~AnswerCutter() {
    // The order matters: Serve sees the flag within one poll timeout, and the listener may be
    // closed only once the thread no longer polls it.
    stop_ = true;
    thread_.join();
    close(listener_);
    unlink(path_.c_str());
}

void AnswerCutter::CutAnswerTo(std::string start) {
    // Serve reads and clears the text in its own thread. A new text replaces one that has not
    // matched yet.
    const std::lock_guard lock(mutex_);
    armed_ = std::move(start);
}

void AnswerCutter::Serve() {
    std::list<Link> links;
    while (!stop_) {
        // Rebuilt each round: the listener at 0, then client and server of each link in list
        // order. The walk below relies on these positions.
        std::vector<pollfd> watched = {{.fd = listener_, .events = POLLIN}};
        for (const Link& link : links) {
            watched.push_back({.fd = link.client, .events = POLLIN});
            watched.push_back({.fd = link.server, .events = POLLIN});
        }
        // The 50 ms bound how long a quiet relay takes to notice `stop_`.
        if (poll(watched.data(), watched.size(), 50) <= 0) continue;

        if (watched[0].revents & POLLIN) {
            Link& link = links.emplace_back();
            link.client = accept(listener_, nullptr, nullptr);
            link.server = socket(AF_UNIX, SOCK_STREAM, 0);
            const sockaddr_un address = AddressOf(server_);
            if (connect(link.server, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
                links.pop_back();
            // The new link has no entries in `watched`, so walking the list now would run past its
            // end. Whatever else was ready is reported again by the next poll.
            continue;
        }
        auto polled = watched.begin() + 1;
        for (auto link = links.begin(); link != links.end(); polled += 2) {
            bool open = true;
            char bytes[65536];
            // Also true for a hang-up or an error; read then returns 0 or less and the link
            // closes.
            if (polled->revents) {
                const ssize_t got = read(link->client, bytes, sizeof bytes);
                open = got > 0 && WriteAll(link->server, bytes, static_cast<std::size_t>(got));
                if (open) link->pending.append(bytes, static_cast<std::size_t>(got));
                // One read may bring several packets or a part of one; the rest waits in `pending`
                // for the next.
                while (open && link->pending.size() >= 4) {
                    // The mask undoes the sign extension of a char above 127.
                    const auto byte = [&](int i) { return static_cast<std::size_t>(link->pending[i] & 0xFF); };
                    // For example, the bytes 5, 1, 0 give 5 + 256 = 261.
                    const std::size_t size = byte(0) | byte(1) << 8 | byte(2) << 16;
                    if (link->pending.size() < 4 + size) break;
                    const std::string_view payload = std::string_view(link->pending).substr(4, size);
                    const std::lock_guard lock(mutex_);
                    // An empty text means nothing is armed; without that check it would match
                    // every statement.
                    if (!armed_.empty() && payload.size() > 1 && payload[0] == queryCommand &&
                        payload.substr(1).starts_with(armed_)) {
                        armed_.clear();
                        link->cutting = true;
                    }
                    link->pending.erase(0, 4 + size);
                }
            }
            if (open && (polled + 1)->revents) {
                const ssize_t got = read(link->server, bytes, sizeof bytes);
                // The server has run the statement and answers: the answer is dropped with the connection.
                if (link->cutting) ++cuts_;
                open = got > 0 && !link->cutting && WriteAll(link->client, bytes, static_cast<std::size_t>(got));
            }
            link = open ? std::next(link) : links.erase(link);
        }
    }
}
