#include "outline/OutlinePath.h"

#include <vector>

std::string OutlinePath(const CTreeOutline& outline, uint32_t key) {
    std::vector<const std::string*> texts;
    // A parent chain is at most a few levels deep; the bound keeps a damaged chain from looping.
    for (const COutlineNode* node = outline.Find(key); node && texts.size() < 16; node = outline.Find(node->m_nParent)) {
        texts.push_back(&node->m_strText);
        if (node->m_nParent == 0) break;
    }
    std::string path;
    for (auto text = texts.rbegin(); text != texts.rend(); ++text) {
        if (!path.empty()) path += " / ";
        path += **text;
    }
    return path;
}
