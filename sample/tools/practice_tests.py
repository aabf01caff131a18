"""The texts of the printed practice tests. A question is a pair of its wording and its answer."""

READING = [
    ("The language of bees", [
        "A honeybee that has found flowers cannot point the way, so she dances. On the dark, upright comb she runs in a straight line while shaking her body, circles back, and runs again. The angle of the run tells her sisters the direction of the food in relation to the sun, and its length tells them the distance: roughly one second of shaking for every kilometre.",
        "When the dance was first decoded, many scientists refused to believe it. They argued that the bees simply followed the smell of the flowers on the dancer's body. The dispute lasted for decades, until researchers fitted bees with tiny aerials and followed them by radar. The insects flew straight to the area that the dance had described, and only then began to search by smell.",
        "Bees also dance when a colony needs a new home. Scouts report on the hollow trees that they have visited, and the better the site, the longer they go on. Support for poor sites gradually fades, and the swarm leaves once enough scouts agree.",
    ], [
        ("The direction of the food is shown by the ________ of the run.", "angle (paragraph 1)"),
        ("Doubters thought that bees were guided only by ________.", "smell (paragraph 2)"),
        ("The bees' flights were finally tracked by ________.", "radar (paragraph 2)"),
        ("Bees dance on a flat, level surface. True / False / Not given", "False: the comb is upright."),
        ("Scouts are older than other bees. True / False / Not given", "Not given: their age is never mentioned."),
        ("A longer dance recommends a better home. True / False / Not given", "True: the better the site, the longer they go on."),
    ]),
    ("The box that shrank the world", [
        "Until the 1950s, loading a ship was slow and costly work. Sacks, barrels and crates were carried aboard one at a time, and a vessel often spent longer in port than at sea. Theft was so common that insurers treated it as a normal expense.",
        "The steel container changed this, although not at once. Early boxes came in dozens of sizes, so one company's cranes could not lift another's. Only after an international standard was agreed did the cost of moving goods collapse. A ship that had needed a week to unload could now leave within a day.",
        "Not everybody gained. Containers need deep water and wide areas of land, and many old harbours in city centres had neither. Their docks closed, and thousands of jobs went with them. Factories, meanwhile, no longer had to be near their customers, and moved to wherever wages were lowest.",
    ], [
        ("Insurers regarded ________ as an ordinary cost.", "theft (paragraph 1)"),
        ("Costs fell only when a ________ had been agreed.", "standard (paragraph 2)"),
        ("Factories moved to places with low ________.", "wages (paragraph 3)"),
        ("The container was an immediate success. True / False / Not given", "False: the change did not come at once."),
        ("Some city harbours were too shallow. True / False / Not given", "True: many had neither deep water nor land."),
        ("Most dock workers found factory jobs. True / False / Not given", "Not given: we are not told what they did next."),
    ]),
    ("Why we forget", [
        "In the 1880s a German psychologist spent months memorising lists of meaningless syllables and testing himself on them. He found that forgetting follows a curve: more than half of what he had learned was gone within an hour, but what survived the first few days faded very slowly.",
        "He also found a remedy. Each time he went back to a list, the curve became flatter, and revision spread over several days worked far better than the same amount in a single sitting. Later studies added a second principle: trying to recall something strengthens it more than reading it again, even though rereading feels more effective.",
        "Forgetting is not merely a fault, however. A mind that kept every detail would struggle to notice patterns. By letting go of yesterday's parking place, the brain makes today's easier to find.",
    ], [
        ("The psychologist learned lists of ________.", "syllables (paragraph 1)"),
        ("Repeated revision makes the curve ________.", "flatter (paragraph 2)"),
        ("Losing details helps us to see ________.", "patterns (paragraph 3)"),
        ("He tested his students as well as himself. True / False / Not given", "Not given: only his own tests are described."),
        ("Forgetting goes on at a steady speed. True / False / Not given", "False: it is fast at first and slow later."),
        ("People overrate rereading. True / False / Not given", "True: it feels more effective but works less well."),
    ]),
]

# The title, the task, and the paragraphs of a model answer.
WRITING = [
    ("Working from home",
     "More and more people work from home instead of travelling to an office. Do the advantages of this outweigh the disadvantages?", [
        "For a growing number of employees, the journey to work is now a walk to the kitchen table. Although this has real drawbacks, I believe that its benefits are greater, provided that people still meet from time to time.",
        "The clearest advantage is the time that is saved. Someone who used to commute for an hour each way gains ten hours a week, which can be spent on exercise, family or simply sleep. There are wider gains too. Fewer cars on the road mean cleaner air, and companies can hire people who live far from any large city or who care for a relative and could not otherwise take the job.",
        "On the other hand, working alone can be isolating. New staff in particular learn a great deal by overhearing colleagues and asking quick questions, and a video call is a poor substitute for that. It can also be hard to stop in the evening when the office is in the bedroom. However, these problems can be managed. Many firms now ask their teams to come in on two fixed days a week, and discourage messages after six o'clock.",
        "In conclusion, home working can weaken the links between colleagues, but sensible rules repair much of the damage, whereas nothing can give back the hours lost in traffic. For this reason I am convinced that the advantages outweigh the disadvantages.",
    ]),
    ("Free public transport",
     "Some people say that buses and trains in cities should be free for everybody. To what extent do you agree or disagree?", [
        "It is sometimes suggested that cities should abolish fares on public transport. While I share the aims of this proposal, I think that the money would be better spent on improving the service.",
        "Supporters make two strong points. Firstly, fares are a heavy burden for people on low incomes, who may even turn down a job because they cannot afford to reach it. Secondly, if free buses tempted drivers out of their cars, everyone would enjoy quieter streets and cleaner air.",
        "Nevertheless, price is rarely the reason why people drive. A car already costs far more than a season ticket, and its owner pays because it is quick and always available. A bus that comes only twice an hour will not attract such a person, even if it is free. What is more, a network that loses its income from tickets has less to invest, so it is likely to become more crowded and less reliable. The same budget could pay for bus lanes, later trains and new routes to the suburbs, while those who really need help, such as students and the unemployed, could be given free passes.",
        "To sum up, making every journey free would be an expensive way of solving the wrong problem. Cities should keep fares low for the poorest passengers and concentrate on offering a service that people are glad to pay for.",
    ]),
    ("Languages at school",
     "Some people think that children should start a foreign language at primary school. Others believe that it is better to wait. Discuss both views and give your own opinion.", [
        "People disagree about the best age at which to begin a second language. In my view an early start is preferable, but only where schools have the teachers to do it well.",
        "Those who favour waiting point out that young children are still learning to read and write in their own language, and that the timetable is already full. They add that teenagers are more efficient students, since they can understand a rule of grammar and apply it straight away. Indeed, a pupil who starts at twelve often catches up within two years with one who has had a single weekly lesson since the age of six.",
        "Supporters of an early start reply that speed is not everything. Small children imitate sounds remarkably well and, unlike teenagers, are not embarrassed by their mistakes. Through songs, games and stories they come to see the language as something enjoyable rather than as another examination. They also discover that other people live and think differently, which is valuable in itself. I find these arguments more persuasive, because confidence and curiosity are much harder to teach later than grammar is.",
        "In conclusion, although older pupils learn rules more quickly, younger ones gain better pronunciation and a more positive attitude. Primary schools should therefore offer a language, as long as it is taught frequently and by someone who speaks it fluently.",
    ]),
]

# The title, the script (a line that begins with "B:" is the second speaker's), and the questions.
LISTENING = [
    ("Renting a room", [
        "Good morning, student housing office. Can I have your name, please?",
        "B:Yes, it's Anna Petrie. That's P, E, T, R, I, E. I'm looking for a room from September.",
        "We have one in Station Road at a hundred and forty pounds a week, and one in Mill Lane at a hundred and fifteen.",
        "B:I'd prefer the cheaper one. Does that include the bills?",
        "Water and internet are included, but you pay for electricity. There's no garage, but there is a shed for bicycles.",
        "B:That's fine. Could I see it on Wednesday?",
        "The owner is away on Wednesday, so let's say Friday, at a quarter past four.",
    ], [
        ("Name: Anna ________", "Petrie"),
        ("The chosen room is in ________ Lane.", "Mill"),
        ("Weekly rent: £________", "115"),
        ("Not included: ________", "electricity"),
        ("Bicycles can be kept in a ________.", "shed"),
        ("Day of the visit: ________", "Friday"),
    ]),
    ("A tour of the museum", [
        "B:Welcome to the Harbour Museum. The building looks like a church, but in fact it was built as a warehouse, in eighteen sixty.",
        "B:Our tour lasts about fifty minutes. We start on the ground floor, with the fishing boats, and then go upstairs to see our famous collection of maps.",
        "B:You're welcome to take photographs, but please leave your bags in the lockers.",
        "B:The cafe has moved. It used to be in the basement, and you'll now find it on the roof.",
    ], [
        ("The building was first used as a ________.", "warehouse"),
        ("It was built in ________.", "1860"),
        ("The tour takes ________ minutes.", "50"),
        ("Upstairs there is a collection of ________.", "maps"),
        ("Visitors must put their ________ in lockers.", "bags"),
        ("The cafe is now on the ________.", "roof"),
    ]),
    ("A lecture on city trees", [
        "Today I want to look at what trees do for a city. Most people think first of clean air, but the largest effect is actually on temperature.",
        "A shaded street can be five degrees cooler than a bare one. Trees also catch rain, which lowers the risk of floods.",
        "Life is hard for a street tree, however. The main enemy isn't pollution. It's the soil, which is packed too tightly for the roots.",
        "Young trees need watering for the first three years. And planners should aim for variety, so that a single disease can't destroy them all.",
    ], [
        ("Trees have their greatest effect on ________.", "temperature"),
        ("Shade can cool a street by ________ degrees.", "5"),
        ("Trees make ________ less likely.", "floods"),
        ("The biggest problem for street trees is the ________.", "soil"),
        ("New trees must be watered for ________ years.", "3"),
        ("A variety of trees protects against ________.", "disease"),
    ]),
]
