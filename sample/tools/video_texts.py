"""What is said in the sample videos. A line that begins with "B:" is spoken in the second voice."""

# (file name, course, title, lines)
LESSONS = [
    ("reading-questions", "reading", "The reading test in brief", [
        "The reading test has three passages and forty questions.",
        "You have sixty minutes, with no extra time to copy your answers.",
        "Some questions ask for words from the text. Others ask you to match or to choose.",
        "Always check the word limit before you write."]),
    ("reading-time", "reading", "Make your hour count", [
        "Give each passage twenty minutes, and no more.",
        "Skim it first: the title, then the first sentence of each paragraph.",
        "If a question takes over a minute, guess and move on.",
        "A wrong answer costs nothing, but an empty line can never score."]),
    ("reading-not-given", "reading", "False, or not given?", [
        "False means that the text says the opposite.",
        "Not given means that the text does not tell you.",
        "Find the sentence that disagrees with the statement.",
        "If you cannot point to one, the answer is not given."]),
    ("writing-questions", "writing", "The writing test in brief", [
        "B:The writing test has two tasks, and lasts one hour.",
        "B:For the first, write at least a hundred and fifty words.",
        "B:The second is an essay of two hundred and fifty words.",
        "B:It carries twice the marks, so give it forty minutes."]),
    ("writing-plan", "writing", "Plan before you write", [
        "B:Spend five minutes on a plan. It will save you ten.",
        "B:Underline every part of the question, and decide what you think.",
        "B:Give each paragraph one idea, one reason and one example.",
        "B:Then write, and do not change your mind half way."]),
    ("writing-check", "writing", "The last three minutes", [
        "B:Keep three minutes to check your work.",
        "B:Look first at the verbs. Is each one in the right tense?",
        "B:Then look at the nouns. Do they need an article, or a plural?",
        "B:Know your own three commonest mistakes, and hunt for those."]),
    ("speaking-questions", "speaking", "The speaking test in brief", [
        "The speaking test is a conversation in three parts.",
        "First, you answer short questions about yourself.",
        "Next, you prepare for one minute and speak for two.",
        "Finally, you discuss wider questions on the same topic."]),
    ("speaking-extend", "speaking", "Say a little more", [
        "One word is never enough. Answer, then add a reason.",
        "Do you like cooking? Yes, because it helps me to relax.",
        "Now add an example. Last night I made dumplings for my friends.",
        "Answer, reason, example. Three sentences are plenty."]),
    ("speaking-stuck", "speaking", "When a word escapes you", [
        "Everyone forgets a word. What matters is that you keep going.",
        "Describe it: it is the thing you use to open a bottle.",
        "Or win some time: let me think about that for a moment.",
        "Examiners give marks for explaining in other words."]),
    ("listening-questions", "listening", "The listening test in brief", [
        "B:The listening test has four recordings and forty questions.",
        "B:Two are about everyday life, and two are about study.",
        "B:You hear each recording only once.",
        "B:The answers come in the same order as the questions."]),
    ("listening-predict", "listening", "Predict the answer", [
        "B:Use the pause before each recording to read ahead.",
        "B:Look at each gap. Does it need a name, a number or a noun?",
        "B:Underline the words that will warn you the answer is near.",
        "B:It is much easier to hear what you are expecting."]),
    ("listening-traps", "listening", "Wait for the correction", [
        "B:Speakers often change their minds.",
        "B:Let us meet on Monday. No, sorry, I mean Tuesday.",
        "B:Listen for words like but, actually and instead.",
        "B:Write the first answer lightly, and keep listening."]),
    ("library-welcome", "listening", "Welcome to the library", [
        "B:Welcome to the college library. We are open until ten every evening.",
        "B:You can borrow eight books at a time, for three weeks.",
        "B:The quiet study area is on the second floor.",
        "B:To print, you will need your student card."]),
]

# (name, lines), in the order of the copy texts "candidatesVideoTitle0" and so on.
CANDIDATES = [
    ("Amara", [
        "B:I am Amara, and I needed a band seven to work as a nurse.",
        "B:I studied for just thirty minutes a day, on the bus to work.",
        "B:A little every day did more for me than long weekends at my desk."]),
    ("Jun", [
        "My name is Jun. In my first reading test I ran out of time.",
        "So I practised with a clock, and stopped reading every word.",
        "The second time I finished with five minutes to spare."]),
    ("Sofia", [
        "B:I am Sofia, and speaking used to frighten me.",
        "B:I recorded one answer every evening, and listened to it twice.",
        "B:After a month the pauses were gone, and so was the fear."]),
    ("Omar", [
        "I am Omar. My essays were long, but my marks were low.",
        "My teacher showed me that I was not answering the question.",
        "Now I plan for five minutes, and I write less, but better."]),
    ("Priya", [
        "B:My name is Priya. I kept losing listening marks for spelling.",
        "B:I made a list of every word that I got wrong, and tested myself on Fridays.",
        "B:That list was worth half a band."]),
    ("Mateo", [
        "I am Mateo, and I used to learn long lists of single words.",
        "Now I learn them in pairs, like heavy traffic, or make progress.",
        "They come back to me ready to use."]),
    ("Lin", [
        "B:I am Lin. The night before the test, I closed my books and went to bed.",
        "B:I arrived early, with my passport and a bottle of water.",
        "B:When one part went badly, I took a breath and began the next one fresh."]),
]
