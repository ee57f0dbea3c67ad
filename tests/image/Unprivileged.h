#pragma once

#include <QString>

#include <functional>
#include <optional>
#include <string>
#include <sys/types.h>

// Permission checks that mean something when the tests run as root, which
// ignores file permissions: the check runs in a child process that has
// dropped to the user nobody; a test that is not root runs it as itself.
namespace Unprivileged {
// The user and group the child runs as.
uid_t User();
gid_t Group();

// Gives path to that user (nothing to do when the tests are not root).
bool Own(const QString& path);

// Runs work in a forked child as that user and returns what it returned; no
// value, with the reason in whyNot, when the child could not drop its
// privileges (a container without that user, say), so the test can skip.
// A child that crashes fails the test.
// work runs in a copy of this process with one thread: it must not wait on
// anything another thread of the parent holds (prepare images beforehand).
std::optional<std::string> Run(const std::function<std::string()>& work, std::string& whyNot);
} // namespace Unprivileged
