// Three bugs that the project's clang-tidy list must catch. This file is never built: the check of a commit
// runs clang-tidy on it alone and fails unless each of the three is found.

int nullDereference(bool given) {
    int value = 1;
    int* pointer = given ? &value : nullptr;
    if (!given)
        return *pointer; // always null here
    return value;
}

int identicalBranches(int count) {
    if (count > 3)
        count += 1;
    else
        count += 1;
    return count;
}

void endlessLoop(int limit) {
    int index = 0;
    while (index < limit) // neither is changed in the loop
        static_cast<void>(limit);
}
