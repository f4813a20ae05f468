/*
 * Builds the message trees of one run. Nodes are appended to a deque, so pointers to earlier nodes
 * stay valid as more are added. A leaf carries one message and a join points to two subtrees;
 * messagesOf flattens a tree back into left-to-right order.
 */
#include "parser/parse_input.h"

namespace korvi::parsing {

const MessageNode* Input::leaf(Message m) {
  nodes_.push_back(MessageNode{m, nullptr, nullptr});
  return &nodes_.back();
}

const MessageNode* Input::joined(const MessageNode* a, const MessageNode* b) {
  nodes_.push_back(MessageNode{{}, a, b});
  return &nodes_.back();
}

Error Input::collected(Pos p, std::initializer_list<Message> messages) {
  Error e{p, messages.size() > 0, nullptr};
  for (const Message& m : messages) e.messages = join(e.messages, leaf(m));
  return e;
}

Error Input::relabelled(const Error& e, Text label) {
  // For example, expected items x and y plus an Unexpect u become the label followed by u.
  Error out{e.pos, true, nullptr};
  out.messages = leaf({MessageKind::Expect, label});
  for (const Message& m : messagesOf(e))
    if (m.kind != MessageKind::Expect) out.messages = join(out.messages, leaf(m));
  return out;
}

std::vector<Message> Input::messagesOf(const Error& e) const {
  std::vector<Message> out;
  std::vector<const MessageNode*> pending;
  if (e.messages) pending.push_back(e.messages);
  while (!pending.empty()) {  // left to right, without recursion
    const MessageNode* n = pending.back();
    pending.pop_back();
    if (!n->left) {
      out.push_back(n->message);
      continue;
    }
    // The right child is pushed first so that the left child is popped and emitted first.
    pending.push_back(n->right);
    pending.push_back(n->left);
  }
  return out;
}

}  // namespace korvi::parsing
