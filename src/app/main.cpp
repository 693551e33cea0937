#include <iostream>

int main() {
    std::cout << "rollout\n";
    return 0;
}
